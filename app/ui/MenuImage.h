#pragma once
// Small pictures on the items of a window's menu bar and its submenus: a
// list of pictures of one fixed size, each prepared once (scaled to the
// size, made translucent when added ghosted), put on items by their
// positions. Qt draws an item's picture itself, grayed with the item.
//
// The main window's routine that would put its tree-view pictures on its
// menus (Corvane::setMenuPictures) is run by no start-up step and no
// command, so the menus as built carry no pictures.

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <vector>

class QAction;
class QMainWindow;
class QMenu;

namespace cvn {

class clsMenuImage : public QObject {
    Q_OBJECT
public:
    clsMenuImage();

    // Binds the instance to a window and a picture size; the list is
    // emptied. With bRaiseEvent, MenuMessage follows the items the user
    // browses. False without a window or with a size below 1.
    bool Init(QMainWindow* window, int ImgWidth, int ImgHeight, bool bRaiseEvent);
    // The pictures go onto the items themselves (the item draws them).
    bool IsWindowVistaOrLater() const { return true; }
    // The index of the last picture: one less than the number, -1 for none.
    int ImageCount() const { return static_cast<int>(m_images.size()) - 1; }
    QImage image(int index) const;

    bool AddIconFromHandle(const QIcon& hIcon, bool bGhosted);
    bool AddImageFromFile(const QString& FileName, bool bGhosted);
    // The bytes of an image, icon or cursor file: a third byte of 1 (icon) or
    // 2 (cursor) reads them as an icon file, anything else as an image.
    bool AddImageFromStream(const QByteArray& bvData, bool bGhosted);
    bool RemoveImage(int Index);
    void Clear();

    // Picture ImageID (-1: none) on item MenuPos of the submenu reached from
    // the menu bar through the positions vSubMenuPos (none: the menu bar
    // itself). False when there is no such item. An ImageID outside the list
    // leaves the item without a picture.
    bool PutImageToVBMenu(int ImageID, int MenuPos, const QList<int>& vSubMenuPos);
    // The same for an item of any menu, whose data becomes ItemData; an
    // ImageID outside the list raises error 9.
    bool PutImageToApiMenu(int ImageID, QMenu* hMenu, int MenuPos, const QVariant& ItemData);
    // Menus have no separate check-mark column here: nothing to remove.
    void RemoveMenuCheckApi(QMenu*) {}
    void RemoveMenuCheckVB(const QList<int>&) {}

    // Of an icon file's entries, the one an icon of w x h is made from: among
    // the entries of the highest bit count, the largest width + height not
    // above w + h (a stored 0, meaning 256, never fits); the first wins a
    // tie. -1 when none is chosen or the directory does not lie within the bytes.
    static int chooseIconEntry(const QByteArray& iconFile, int w, int h);

signals:
    // The item the user is on while menus are browsed (with bRaiseEvent).
    void MenuMessage(QAction* item);

private:
    bool store(QImage source, bool ghosted);
    QImage iconFromIconFileBytes(const QByteArray& bytes) const;
    QAction* itemAt(QMenu* menu, int position) const;

    QPointer<QMainWindow> m_window;
    int m_width = 0;
    int m_height = 0;
    std::vector<QImage> m_images;
};

} // namespace cvn
