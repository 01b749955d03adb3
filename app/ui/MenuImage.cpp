// Small pictures on the items of a window's menu bar and its submenus.
#include "app/ui/MenuImage.h"

#include "common/core/VbError.h"

#include <QAction>
#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QtEndian>

namespace cvn {

clsMenuImage::clsMenuImage() = default;

bool clsMenuImage::Init(QMainWindow* window, int ImgWidth, int ImgHeight, bool bRaiseEvent) {
    if (!window || ImgWidth < 1 || ImgHeight < 1) return false;
    m_window = window;
    m_width = ImgWidth;
    m_height = ImgHeight;
    Clear();
    if (bRaiseEvent) {
        const auto menus = window->menuBar()->findChildren<QMenu*>();
        for (QMenu* m : menus)
            connect(m, &QMenu::hovered, this, &clsMenuImage::MenuMessage, Qt::UniqueConnection);
    }
    return true;
}

QImage clsMenuImage::image(int index) const {
    if (index < 0 || index > ImageCount()) return {};
    return m_images[size_t(index)];
}

bool clsMenuImage::store(QImage source, bool ghosted) {
    if (source.isNull() || m_width < 1) return false;
    QImage slot(m_width, m_height, QImage::Format_ARGB32_Premultiplied);
    slot.fill(Qt::transparent);
    QPainter p(&slot);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Ghosted: the same colours at seven tenths of their opacity.
    if (ghosted) p.setOpacity(0.7);
    p.drawImage(QRect(0, 0, m_width, m_height), source);
    p.end();
    m_images.push_back(slot.convertToFormat(QImage::Format_ARGB32));
    return true;
}

bool clsMenuImage::AddIconFromHandle(const QIcon& hIcon, bool bGhosted) {
    if (hIcon.isNull()) return false;
    return store(hIcon.pixmap(QSize(m_width, m_height)).toImage(), bGhosted);
}

bool clsMenuImage::AddImageFromFile(const QString& FileName, bool bGhosted) {
    const QString upper = FileName.right(3).toUpper();
    if (upper == QLatin1String("ICO") || upper == QLatin1String("CUR")) {
        QFile f(FileName);
        if (!f.open(QIODevice::ReadOnly)) return false;
        return store(iconFromIconFileBytes(f.readAll()), bGhosted);
    }
    return store(QImage(FileName), bGhosted);
}

bool clsMenuImage::AddImageFromStream(const QByteArray& bvData, bool bGhosted) {
    if (bvData.isEmpty()) return false;
    if (bvData.size() > 2 && (bvData[2] == 1 || bvData[2] == 2))
        return store(iconFromIconFileBytes(bvData), bGhosted);
    return store(QImage::fromData(bvData), bGhosted);
}

int clsMenuImage::chooseIconEntry(const QByteArray& bytes, int w, int h) {
    if (bytes.size() < 6) return -1;
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const int count = qFromLittleEndian<qint16>(data + 4);
    if (count <= 0 || 6 + 16 * count > bytes.size()) return -1;
    int highestBits = -1;
    for (int i = 0; i < count; ++i)
        highestBits = std::max<int>(highestBits, qFromLittleEndian<quint16>(data + 6 + 16 * i + 6));
    int chosen = -1, best = -1;
    for (int i = 0; i < count; ++i) {
        const uchar* e = data + 6 + 16 * i;
        if (qFromLittleEndian<quint16>(e + 6) != highestBits) continue;
        const int size = e[0] + e[1];
        if (size == 0 || size > w + h) continue;
        if (size > best) {
            best = size;
            chosen = i;
        }
    }
    return chosen;
}

QImage clsMenuImage::iconFromIconFileBytes(const QByteArray& bytes) const {
    const int entry = chooseIconEntry(bytes, m_width, m_height);
    if (entry < 0) return {};
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const uchar* e = data + 6 + 16 * entry;
    const quint32 size = qFromLittleEndian<quint32>(e + 8);
    const quint32 offset = qFromLittleEndian<quint32>(e + 12);
    if (quint64(offset) + size > quint64(bytes.size())) return {};
    // A one-entry icon file of the chosen entry, read as an icon.
    QByteArray one(22, '\0');
    auto* o = reinterpret_cast<uchar*>(one.data());
    qToLittleEndian<quint16>(0, o);
    qToLittleEndian<quint16>(1, o + 2);
    qToLittleEndian<quint16>(1, o + 4);
    memcpy(o + 6, e, 12);
    qToLittleEndian<quint32>(22, o + 18);
    one.append(bytes.mid(int(offset), int(size)));
    QBuffer buffer(&one);
    QImageReader reader(&buffer, "ICO");
    const QImage icon = reader.read();
    if (!icon.isNull()) return icon;
    // An entry stored as a PNG image.
    return QImage::fromData(bytes.mid(int(offset), int(size)));
}

bool clsMenuImage::RemoveImage(int Index) {
    if (Index < 0 || Index > ImageCount()) return false;
    m_images.erase(m_images.begin() + Index);
    return true;
}

void clsMenuImage::Clear() {
    m_images.clear();
}

QAction* clsMenuImage::itemAt(QMenu* menu, int position) const {
    if (!menu) return nullptr;
    const auto actions = menu->actions();
    return position >= 0 && position < actions.size() ? actions[position] : nullptr;
}

bool clsMenuImage::PutImageToVBMenu(int ImageID, int MenuPos, const QList<int>& vSubMenuPos) {
    if (!m_window) return false;
    QMenuBar* bar = m_window->menuBar();
    QList<QAction*> items = bar->actions();
    for (int pos : vSubMenuPos) {
        if (pos < 0 || pos >= items.size() || !items[pos]->menu()) return false;
        items = items[pos]->menu()->actions();
    }
    if (MenuPos < 0 || MenuPos >= items.size()) return false;
    QAction* item = items[MenuPos];
    item->setIcon(ImageID >= 0 && ImageID <= ImageCount()
                      ? QIcon(QPixmap::fromImage(m_images[size_t(ImageID)]))
                      : QIcon());
    if (vSubMenuPos.isEmpty()) bar->update();
    return true;
}

bool clsMenuImage::PutImageToApiMenu(int ImageID, QMenu* hMenu, int MenuPos, const QVariant& ItemData) {
    QAction* item = itemAt(hMenu, MenuPos);
    if (!item) return false;
    if (ImageID != -1 && (ImageID < 0 || ImageID > ImageCount())) cvn::raise(cvn::ErrSubscript);
    item->setIcon(ImageID == -1 ? QIcon() : QIcon(QPixmap::fromImage(m_images[size_t(ImageID)])));
    item->setData(ItemData);
    return true;
}

} // namespace cvn
