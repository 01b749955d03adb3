// The Designer Information window and its designer file cvndes.ini.
#include "app/ui/frmDesignerDetails.h"
#include "common/ui/WindowKeys.h"

#include "app/core/StartupRules.h"
#include "app/ui/Corvane.h"
#include "common/core/Folders.h"
#include "common/core/Resources.h"
#include "common/core/VbError.h"
#include "common/ui/FileDialogs.h"
#include "common/ui/LanguageFonts.h"
#include "common/ui/MessageBox.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace cvn {

using namespace cvn::app;

namespace {

// Edits the designer's contact values and report logo, with m_data as the working copy between the
// boxes and the designer file. The tables here tie a value's index to its box, label, caption and
// Enter target, so the constructor, Form_Load and eventFilter can loop over the values. The
// constructor builds and connects the controls and then calls Form_Load, which reads the file and
// fills the boxes; from then on edits flow back into m_data through textChanged. Closing the
// window is what saves: closeEvent writes m_data and hands a readable logo to the main window's
// registry.
struct BoxSpec {
    const char* box;
    const char* label;
    // Resource id of the label's caption; Form_Load passes it to T together with the English text
    // below.
    int caption;
    const char* english;
    int next; // the value whose box Enter moves to
};

// In the order of the designer file.
const BoxSpec kBoxes[DesignerValueCount] = {
    {"INDesignerCompanyNameText", "INDesignerCompanyNameLabel", 12904, "Designer Company Name", AddressLine1},
    {"INDesignerNameText", "INDesignerNameLabel", 2916, "Prepared By:", Company},
    {"INDesignerAddressLine1Text", "INDesignerAddressLine1Label", 2907, "Address Line 1:", AddressLine2},
    {"INDesignerAddressLine2Text", "INDesignerAddressLine2Label", 2908, "Address Line 2:", Country},
    {"INDesignerCountryText", "InDesignerCountryLabel", 12905, "Country", City},
    {"INDesignerCityText", "INDesignerCityLabel", 2909, "City:", State},
    {"INDesignerStateText", "INDesignerStateLabel", 2910, "State:", Zip},
    {"INDesignerZipText", "INDesignerZipLabel", 2911, "Zip:", Phone},
    {"INDesignerPhoneText", "INDesignerPhoneLabel", 2912, "Phone:", Fax},
    {"INDesignerFaxText", "INDesignerFaxLabel", 2913, "Fax:", Email},
    {"INDesignerEmailText", "INDesignerEmailLabel", 2914, "Email:", DesignerName},
};

// The order of the boxes on the window: designer first, as the form shows them.
const int kScreenOrder[DesignerValueCount] = {DesignerName, Company, AddressLine1, AddressLine2, City, State,
                                              Zip,          Country, Phone,        Fax,          Email};

// Lets the char strings of the table and of the calls below serve as the text given to
// ResourceTextOr beside the id.
QString T(int id, const char* english) {
    return ResourceTextOr(id, QString::fromUtf8(english));
}

// The size is kept in twips, 1440 to the inch, and is used both to resize the window and to work
// out its place.
constexpr double WidthTwips = 7950;
constexpr double HeightTwips = 5655;

} // namespace

// Works out the top left corner in twips. For an area of 15000 x 12000, x is 7500 - 3975 - 1500 =
// 2025 and y is 6000 - 2827.5 - 2400 = 772.5.
QPointF frmDesignerDetails::placement(double w, double h) {
    return {w / 2 - WidthTwips / 2 - 0.1 * w, h / 2 - HeightTwips / 2 - 0.2 * h};
}

// Builds the controls and connects them before Form_Load runs, since reading the file ticks the
// logo box and relies on its toggled handler to enable the logo controls.
frmDesignerDetails::frmDesignerDetails(Corvane& mainWindow) : QWidget(nullptr), m_main(mainWindow) {
    setObjectName(QStringLiteral("frmDesignerDetails"));
    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    outer->addLayout(grid);
    for (int row = 0; row < DesignerValueCount; ++row) {
        // The row is a place on the screen, while v indexes the values, kBoxes, text and label.
        // Row 7, for example, is Country, which is stored under its own index and not under 7 as a
        // row number.
        const int v = kScreenOrder[row];
        label[size_t(v)] = new QLabel(this);
        label[size_t(v)]->setObjectName(QString::fromLatin1(kBoxes[v].label));
        text[size_t(v)] = new QLineEdit(this);
        text[size_t(v)]->setObjectName(QString::fromLatin1(kBoxes[v].box));
        text[size_t(v)]->installEventFilter(this);
        grid->addWidget(label[size_t(v)], row, 0);
        grid->addWidget(text[size_t(v)], row, 1);
        // Every change of a box's text is that box's value.
        connect(text[size_t(v)], &QLineEdit::textChanged, this,
                [this, v](const QString& t) { m_data.values[size_t(v)] = t; });
    }

    INUseExternalLogoFileCheck = new QCheckBox(this);
    INUseExternalLogoFileCheck->setObjectName(QStringLiteral("INUseExternalLogoFileCheck"));
    outer->addWidget(INUseExternalLogoFileCheck);
    auto* logoRow = new QHBoxLayout;
    INLogoFileNameLabel = new QLabel(T(15021, "File name:"), this);
    INLogoFileNameLabel->setObjectName(QStringLiteral("INLogoFileNameLabel"));
    INLogoFileNameText = new QLineEdit(this);
    INLogoFileNameText->setObjectName(QStringLiteral("INLogoFileNameText_0"));
    INLogoFileNameText->setText(T(9037, "No File"));
    INLogoFileNameText->setBackgroundRole(QPalette::Button);
    INLogoFileNameText->setAutoFillBackground(true);
    // A line edit paints its field with the Base colour, so that role is given the button colour
    // to make the box look like a display. The name itself lives in m_data.logoFileName; no
    // handler copies this box back.
    QPalette p = INLogoFileNameText->palette();
    p.setColor(QPalette::Base, p.color(QPalette::Button));
    INLogoFileNameText->setPalette(p);
    for (int i = 0; i < 2; ++i) {
        INLogoBrowseCommand[size_t(i)] = new QPushButton(i == 0 ? T(2835, "Select") : T(2833, "Clear"), this);
        INLogoBrowseCommand[size_t(i)]->setObjectName(QStringLiteral("INLogoBrowseCommand_%1").arg(i));
        connect(INLogoBrowseCommand[size_t(i)], &QPushButton::clicked, this,
                [this, i] { INLogoBrowseCommand_Click(i); });
    }
    logoRow->addWidget(INLogoFileNameLabel);
    logoRow->addWidget(INLogoFileNameText, 1);
    logoRow->addWidget(INLogoBrowseCommand[0]);
    logoRow->addWidget(INLogoBrowseCommand[1]);
    outer->addLayout(logoRow);
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFixedHeight(60);
    Picture1->setFrameShape(QFrame::StyledPanel);
    outer->addWidget(Picture1);
    auto* buttons = new QHBoxLayout;
    cmdClearForm = new QPushButton(this);
    cmdClearForm->setObjectName(QStringLiteral("cmdClearForm"));
    cmdOK = new QPushButton(this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    buttons->addWidget(cmdClearForm);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    outer->addLayout(buttons);

    // The logo controls start disabled.
    INLogoFileNameLabel->setEnabled(false);
    INLogoFileNameText->setEnabled(false);
    INLogoBrowseCommand[0]->setEnabled(false);
    INLogoBrowseCommand[1]->setEnabled(false);

    connect(INUseExternalLogoFileCheck, &QCheckBox::toggled, this,
            [this] { INUseExternalLogoFileCheck_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, &frmDesignerDetails::cmdOK_Click);
    connect(cmdClearForm, &QPushButton::clicked, this, &frmDesignerDetails::cmdClearForm_Click);
    escapeCloses(this); // as OK does: the details are kept as typed
    Form_Load();
}

// Sets texts, size and place, then loads the file. readDesignerDetails has to come before the
// boxes are filled, because they are filled from m_data.
void frmDesignerDetails::Form_Load() {
    applyLanguageFonts(this);
    resize(twipsToPixels(WidthTwips), twipsToPixels(HeightTwips));
    // Without an MDI area there is nothing to place the window in, so its position is left alone.
    if (QMdiArea* area = m_main.mdiArea()) {
        const QPointF at = placement(pixelsToTwips(area->width()), pixelsToTwips(area->height()));
        move(twipsToPixels(at.x()), twipsToPixels(at.y()));
    }
    setWindowTitle(T(12901, "Designer Information"));
    cmdOK->setText(T(9310, "OK"));
    cmdClearForm->setText(T(6606, "Clear Form"));
    for (int v = 0; v < DesignerValueCount; ++v)
        label[size_t(v)]->setText(T(kBoxes[v].caption, kBoxes[v].english));
    INUseExternalLogoFileCheck->setText(T(12906, "Use External Logo File"));
    readDesignerDetails();
    for (int v = 0; v < DesignerValueCount; ++v)
        text[size_t(v)]->setText(m_data.values[size_t(v)]);
    // Runs after the reading and so has the last word on this box: a file without a logo name
    // leaves it empty, and a failed logo check leaves the "No File" text.
    INLogoFileNameText->setText(m_data.logoFileName);
}

// The main window's documents folder wins; documentsPath() steps in when that is empty. Reading,
// browsing and closing all use this folder, so a stored name means the same file in each.
QString frmDesignerDetails::logosFolder() const {
    return joinPath(m_main.specialFolderDocumentsPath().isEmpty() ? documentsPath()
                                                                  : m_main.specialFolderDocumentsPath(),
                    QStringLiteral("Logos"));
}

bool frmDesignerDetails::logoFileExists() const {
    return !m_data.logoFileName.isEmpty() &&
           fileExists(resolveName(m_data.logoFileName, NameScope::BelowFolder, logosFolder()).path);
}

// Returns false after a message when the file can't be read as a picture, leaving the preview as
// it was.
bool frmDesignerDetails::loadPicture(const QString& path) {
    const QPixmap picture(findFileCaseInsensitive(path));
    if (picture.isNull()) {
        MsgBox(this, GetResourceText(16811).arg(path), vbExclamation);
        return false;
    }
    // The label is fixed at 60 pixels high, so the picture becomes 56 high and its width follows:
    // 200 x 100 turns into 112 x 56.
    Picture1->setPixmap(picture.scaledToHeight(Picture1->height() - 4, Qt::SmoothTransformation));
    return true;
}

void frmDesignerDetails::readDesignerDetails() {
    const QString docs =
        m_main.specialFolderDocumentsPath().isEmpty() ? documentsPath() : m_main.specialFolderDocumentsPath();
    const DesignerFileRead r = readDesignerFile(joinPath(docs, DesignerFileName));
    // Taken over before the errors are looked at, so whatever the reader returned alongside an
    // error still reaches the boxes.
    m_data = r.data;
    if (r.errorNumber == ErrPastEndOfFile) {
        ShowErrorMessage(this, r.message); // naming the file, the missing line and its value
        return;                            // the logo part of the reading is skipped
    }
    if (r.errorNumber == ErrBadFileFormat) {
        ShowErrorMessage(this, r.message); // refused on its first line, naming the file
        return;
    }
    // Other errors end here without a message, as does a file that names no logo.
    if (r.errorNumber != 0 || m_data.logoFileName.isEmpty()) return;
    // Runs the toggled handler at once, which enables the logo controls; it looks at
    // m_data.logoFileName, so m_data must be filled by now.
    INUseExternalLogoFileCheck->setChecked(true);
    // Existence is tested first, so a missing file gives just the verification message, while a
    // file that exists but can't be read also gives loadPicture's own.
    if (logoFileExists() &&
        loadPicture(resolveName(m_data.logoFileName, NameScope::BelowFolder, logosFolder()).path)) {
        INLogoFileNameText->setText(m_data.logoFileName);
        INLogoBrowseCommand[1]->setEnabled(true);
    } else {
        MsgBox(this, T(6605, "Logo file verification error."), vbOKOnly);
        Picture1->clear();
        // The placeholder is stored as the name, which makes it non-empty. closeEvent drops it
        // again when no file of that name exists.
        m_data.logoFileName = T(9037, "No File");
        INLogoFileNameText->setText(m_data.logoFileName);
        INLogoBrowseCommand[1]->setEnabled(false);
        INUseExternalLogoFileCheck->setChecked(false);
    }
}

// Unticking disables the controls but keeps the stored name, so ticking again brings it back. The
// Clear button is enabled just when there is a name to clear.
void frmDesignerDetails::INUseExternalLogoFileCheck_Click() {
    const bool on = INUseExternalLogoFileCheck->isChecked();
    INLogoFileNameLabel->setEnabled(on);
    INLogoFileNameText->setEnabled(on);
    INLogoBrowseCommand[0]->setEnabled(on);
    if (!on) {
        INLogoBrowseCommand[1]->setEnabled(false);
        return;
    }
    if (!m_data.logoFileName.isEmpty()) {
        INLogoBrowseCommand[1]->setEnabled(true);
        if (logoFileExists()) INLogoFileNameText->setText(m_data.logoFileName);
    } else {
        INLogoFileNameText->setText(T(9037, "No File"));
        INLogoBrowseCommand[1]->setEnabled(false);
    }
}

// Forgets the logo in memory; the designer file is left alone until the window closes. The stored
// name becomes empty while the box shows "No File".
void frmDesignerDetails::clearLogo() {
    m_data.logoFileName.clear();
    Picture1->clear();
    INLogoFileNameText->setText(T(9037, "No File"));
    INLogoBrowseCommand[1]->setEnabled(false);
}

// Index 0 selects a file, index 1 clears. A refused or unreadable choice also clears the logo held
// before; cancelling the file dialog keeps it.
void frmDesignerDetails::INLogoBrowseCommand_Click(int index) {
    if (index == 1) {
        clearLogo();
        return;
    }
    const QString logos = logosFolder();
    const QString chosen =
        GetOpenFileName(this, QString(), QStringLiteral("Bitmap Files (*.bmp)|*.bmp"), logos);
    if (!chosen.isEmpty()) {
        const QString path = QDir::cleanPath(chosen);
        // The closing slash keeps neighbours out: with /docs/Logos/ as prefix, /docs/Logos2/a.bmp
        // is refused, and cleanPath has already resolved any "..". /docs/Logos/eu/mark.bmp is
        // stored as eu\mark.bmp.
        const QString prefix = QDir::cleanPath(logos) + u'/';
        if (!path.startsWith(prefix)) {
            MsgBox(this, T(6604, "Must select from the 'Logos' directory."), vbOKOnly);
            clearLogo();
        } else {
            // A file in a subfolder keeps the subfolder, written with '\' as the file stores it.
            m_data.logoFileName = path.mid(prefix.size()).replace(u'/', u'\\');
            // Checks the shortened name through the same lookup that reading and closing use, not
            // just the path that was picked.
            if (logoFileExists() && loadPicture(path)) {
                INLogoFileNameText->setText(m_data.logoFileName);
                INLogoBrowseCommand[1]->setEnabled(true);
            } else {
                MsgBox(this, T(6605, "Logo file verification error."), vbOKOnly);
                clearLogo();
            }
        }
    }
    // Reached after a choice, a refusal or a cancel, so the current folder is the application data
    // folder whatever the file dialog did to it.
    QDir::setCurrent(m_main.specialFolderAppdataPath().isEmpty() ? appDataPath()
                                                                 : m_main.specialFolderAppdataPath());
}

// Takes effect at once: the designer file is deleted here, without waiting for the close. If
// nothing is entered afterwards, closeEvent finds no names and no logo and does not write it
// again.
void frmDesignerDetails::cmdClearForm_Click() {
    m_data = DesignerData();
    for (QLineEdit* box : text)
        box->clear();
    INLogoFileNameText->clear();
    const QString docs =
        m_main.specialFolderDocumentsPath().isEmpty() ? documentsPath() : m_main.specialFolderDocumentsPath();
    const QString file = findFileCaseInsensitive(joinPath(docs, DesignerFileName));
    // A file that isn't there counts as cleared; the message appears when an existing one can't be
    // removed.
    if (QFile::exists(file) && !QFile::remove(file))
        MsgBox(this, GetResourceText(16812).arg(file), vbExclamation);
}

// Inside the MDI area the frame has to be closed, which closes this widget with it; closing the
// widget alone would leave the frame behind. Either way closeEvent does the saving.
void frmDesignerDetails::cmdOK_Click() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

// Reports a failed write itself. closeEvent does not look at the result, so the window closes
// either way.
bool frmDesignerDetails::saveINIFile() {
    const QString docs =
        m_main.specialFolderDocumentsPath().isEmpty() ? documentsPath() : m_main.specialFolderDocumentsPath();
    QString error;
    if (writeDesignerFile(joinPath(docs, DesignerFileName), m_data, &error)) return true;
    MsgBox(this, GetResourceText(16813).arg(error), vbExclamation);
    return false;
}

void frmDesignerDetails::closeEvent(QCloseEvent* event) {
    // A second close event must neither save again nor take this window off the counter twice.
    if (!m_unloaded) {
        m_unloaded = true;
        // A phone number alone, for instance, writes nothing, and any designer file already there
        // stays as it was.
        if (!m_data.logoFileName.isEmpty() || !m_data.values[Company].isEmpty() ||
            !m_data.values[DesignerName].isEmpty()) {
            // Done before saving, so that a name without a file is not written out.
            if (!logoFileExists()) m_data.logoFileName.clear();
            saveINIFile();
            if (!m_data.logoFileName.isEmpty()) {
                WindowRegistry& r = m_main.registry();
                const QString path =
                    resolveName(m_data.logoFileName, NameScope::BelowFolder, logosFolder()).path;
                const QImage logo(findFileCaseInsensitive(path));
                if (logo.isNull()) {
                    MsgBox(this, GetResourceText(16811).arg(path), vbExclamation);
                } else {
                    // The registry is changed once the image has loaded, all four fields together;
                    // after a failed load, or without a logo, it keeps what it had.
                    r.logoFileName = m_data.logoFileName;
                    r.logoImagePath = path;
                    r.logoImage = logo;
                    r.LogoImageExists = true;
                }
            }
        }
        // Belongs to the first close whether or not anything was saved.
        m_main.registry().frmDesignerDetailsExists = false;
        m_main.registry().windowCounter -= 1;
    }
    event->accept();
}

bool frmDesignerDetails::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            for (int v = 0; v < DesignerValueCount; ++v)
                if (watched == text[size_t(v)]) {
                    text[size_t(kBoxes[v].next)]->setFocus(Qt::TabFocusReason);
                    return true;
                }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace cvn
