// The project workspace windows: project explorer, design tools palette, new-project dialog.
#include "app/ui/ProjectWorkspace.h"

#include "app/core/StartupRules.h"
#include "app/ui/Corvane.h"
#include "app/ui/CorvaneWindowManager.h"
#include "app/ui/Pictures.h"
#include "common/core/Resources.h"
#include "common/ui/LanguageFonts.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QDate>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTime>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace cvn {

using namespace cvn::app;

namespace {

// Builds the three workspace windows, a project explorer with sample contents, a palette of design
// tools and a dialog that names a new project, and opens each at most once. openWorkspaceWindow is
// the way in: it raises a window of the wanted kind or creates one, puts it in the main window's
// MDI area, then raises its registry flag and the window counter. The shared base class holds a
// reference to that same flag and undoes both on closing. Each constructor also does the load
// work, taking its size or position from the MDI viewport, or from the main window when there is
// no MDI area.
QSize clientSize(Corvane& main) {
    return main.mdiArea() ? main.mdiArea()->viewport()->size() : main.size();
}

} // namespace

// ======================================================================
// Shared close duties
// ======================================================================

WorkspaceWindow::WorkspaceWindow(Corvane& mainWindow, bool& openFlag, const QString& formName)
    : m_main(mainWindow), m_flag(openFlag) {
    setObjectName(formName);
    // Each workspace window carries its own units box. Being hidden explicitly, it stays out of
    // sight even when a derived window puts it in a layout, as the name dialog does.
    MetricCheck = new QCheckBox(cvn::ProgramText(15005, QStringLiteral("Metric On/Off")), this);
    MetricCheck->setObjectName(QStringLiteral("MetricCheck"));
    MetricCheck->hide();
}

// Called by the derived constructors after they have made their widgets; the base constructor runs
// too early, when those do not exist yet.
void WorkspaceWindow::setUpFonts() {
    cvn::applyLanguageFonts(this);
}

void WorkspaceWindow::closeEvent(QCloseEvent* event) {
    // A window can receive more than one close event, but the flag and the counter may be taken
    // back only once per opening. m_flag is a reference into the registry, so clearing it here is
    // what lets openWorkspaceWindow create the window again.
    if (!m_unloaded) {
        m_unloaded = true;
        m_flag = false;
        m_main.registry().windowCounter -= 1;
    }
    event->accept();
}

// ======================================================================
// Project explorer
// ======================================================================

frmProjectExplorer::frmProjectExplorer(Corvane& mainWindow)
    : WorkspaceWindow(mainWindow, mainWindow.registry().frmProjectExplorerExists,
                      QStringLiteral("frmProjectExplorer")) {
    pbTreeview = new QWidget(this);
    pbTreeview->setObjectName(QStringLiteral("pbTreeview"));
    tvwProjectExplorer = new QTreeWidget(pbTreeview);
    tvwProjectExplorer->setObjectName(QStringLiteral("tvwProjectExplorer"));
    tvwProjectExplorer->setHeaderHidden(true);
    // With this policy the tree emits customContextMenuRequested, the signal that leads to
    // tvwProjectExplorer_MouseDown; with the default policy the popup would not open.
    tvwProjectExplorer->setContextMenuPolicy(Qt::CustomContextMenu);
    pwProjectExplorer = new QTreeWidget(pbTreeview);
    pwProjectExplorer->setObjectName(QStringLiteral("pwProjectExplorer"));
    pwProjectExplorer->setColumnCount(2);
    pwProjectExplorer->setHeaderLabels({QStringLiteral("Property"), QStringLiteral("Value")});
    cmdBackColor = new QPushButton(QStringLiteral("BackColor"), this);
    cmdBackColor->setObjectName(QStringLiteral("cmdBackColor"));
    cmdBackColor->hide();

    mnuPopupExplorer = new QMenu(this);
    mnuPopupExplorer->setObjectName(QStringLiteral("mnuPopupExplorer"));
    QMenu* add = mnuPopupExplorer->addMenu(ResourceTextOr(14209, QStringLiteral("Add")));
    add->menuAction()->setObjectName(QStringLiteral("mnuAdd"));
    add->addAction(ResourceTextOr(1003, QStringLiteral("New Borehole")));
    add->addAction(ResourceTextOr(1025, QStringLiteral("New Horizontal")));
    add->addAction(ResourceTextOr(1004, QStringLiteral("New Surface Water")));
    mnuDoThat = mnuPopupExplorer->addAction(QStringLiteral("**Do That"));
    mnuDoThat->setObjectName(QStringLiteral("mnuDoThat"));

    connect(cmdBackColor, &QPushButton::clicked, this, &frmProjectExplorer::cmdBackColor_Click);
    connect(tvwProjectExplorer, &QTreeWidget::customContextMenuRequested, this,
            &frmProjectExplorer::tvwProjectExplorer_MouseDown);

    // Load.
    setUpFonts();
    // The explorer takes the full client height and sits flush with the right edge. Its width of
    // 4000 twips is about 2.8 inches, at 1440 twips to the inch.
    const QSize client = clientSize(m_main);
    const int width = twipsToPixels(4000);
    resize(width, client.height());
    move(client.width() - width, 0);
    setWindowTitle(ProgramText(16807, QStringLiteral("Project Explorer")));
    FillTree();
    FillDemoProperties();
    // Qt holds back the resize event of a window not yet shown, so the children are placed here by
    // hand instead of waiting for resizeEvent.
    layOut();
}

// The tree gets the upper half and the property list the rest below a small gap. With a height of
// 601 and a gap of 1, the tree is 300 high and the list 300. The lower limit of 0 keeps a very low
// window from giving the list a negative height.
void frmProjectExplorer::layOut() {
    pbTreeview->setGeometry(0, 0, width(), height());
    tvwProjectExplorer->setGeometry(0, 0, width(), height() / 2);
    const int gap = twipsToPixels(20);
    pwProjectExplorer->setGeometry(0, tvwProjectExplorer->height() + gap, width(),
                                   std::max(0, height() - tvwProjectExplorer->height() - gap));
}

void frmProjectExplorer::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOut();
    update();
}

// Builds a fixed sample tree: the root, its branches and numbered leaves. Nothing is read from a
// project. The root and the branches store a key under Qt::UserRole, by which node() finds them;
// the leaves have none.
void frmProjectExplorer::FillTree() {
    const QIcon picture = pictures::toolbarIcon(QStringLiteral("Open Project"));
    auto* root = new QTreeWidgetItem(tvwProjectExplorer, {QStringLiteral("CVN Project")});
    root->setData(0, Qt::UserRole, QStringLiteral("Root"));
    root->setIcon(0, picture);
    struct Branch {
        const char* key;
        const char* text;
        int textId; // the library's words for the text; 0: the text as it stands
        QList<QPair<QString, int>> children;
    };
    const QList<Branch> branches = {
        {"Designers", "Designers", 16808, {{"Borehole ", 1}, {"Borehole ", 2}, {"Horizontal ", 1}}},
        {"Loads", "Loads", 0, {{"Average Block Load ", 1}, {"Average Block Load ", 2}, {"Zone Manager ", 1}}},
        {"Piping", "Piping", 0, {{"Piping ", 1}, {"Piping ", 2}}},
        {"Grid Files", "Grid Files", 0, {{"Grid ", 1}, {"Grid ", 2}}},
        {"Finance", "Finance", 0, {{"Finance ", 1}, {"Finance ", 2}}},
        {"Thermal Conductivity", "Thermal Conductivity", 0, {{"TC ", 1}, {"TC ", 2}}},
    };
    for (const Branch& b : branches) {
        // The key stays the same whatever the library's wording, so node("Designers") works in
        // each language even though that branch shows translated text.
        const QString text =
            b.textId ? ProgramText(b.textId, QString::fromUtf8(b.text)) : QString::fromUtf8(b.text);
        auto* item = new QTreeWidgetItem(root, {text});
        item->setData(0, Qt::UserRole, QString::fromUtf8(b.key));
        item->setIcon(0, picture);
        // The prefixes end in a space, so "Borehole " with 2 becomes "Borehole 2".
        for (const auto& [prefix, number] : b.children)
            (new QTreeWidgetItem(item, {prefix + QString::number(number)}))->setIcon(0, picture);
    }
    tvwProjectExplorer->expandAll();
}

// Fills the property list with sample rows, one or more for each kind of value. Apart from the
// dates, the printer, the font and one random number, the values are constants.
void frmProjectExplorer::FillDemoProperties() {
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    // Seeded with the milliseconds since midnight, so the number changes from one opening to the
    // next. The upper bound of bounded() is exclusive, which makes the range 1 to 100.
    QRandomGenerator guess(static_cast<quint32>(QTime::currentTime().msecsSinceStartOfDay()));
    // The name is empty when the system has no default printer, and the row then shows no value.
    const QString printer = QPrinterInfo::defaultPrinter().printerName();
    struct Property {
        QString category, name, value;
    };
    const QList<Property> properties = {
        {"Number", "Number1", "0"},
        {"Number", "Number2", "25"},
        {"Number", "Number3", "50"},
        {"Number", "Number?", QString::number(guess.bounded(1, 101))},
        {"List", "List", "Row 0"},
        {"List", "Name List", "Anna"},
        {"List", "Keyed List", "type#1"},
        {"Boolean", "Boolean", "True"},
        {"Custom", "Dialog", ""},
        {"Custom", "Custom", "1234"},
        {"Custom", "Modified", today},
        {"Custom", QString::fromUtf8("Ändrad"), today},
        {"Custom", "Filename", ""},
        {"Custom", "Filnamn", ""},
        {"Custom", "Folder", ""},
        {"Custom", "FolderDialog", ""},
        {"Custom", "Katalog", ""},
        {"Custom", "CustomColor", "8421504"},
        {"Custom", "Database", ""},
        {"Custom", "Databas", ""},
        {"Text", "Text", ""},
        {"Text", "Currency", "123.45"},
        {"Text", "Zip number", "443 43"},
        {"Text", "Four Chars", "ABCD"},
        {"Text", "Created", QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy"))},
        {"Hex", "Hex Byte", "0xFF"},
        {"Hex", "Hex Word", "0x0"},
        {"Hex", "Hex Full", "0x0"},
        {"Color", "Color", "0"},
        {"Color", "ColorEx", "0"},
        {"File", "File(Save)", "C:\\Temp\\Save.txt"},
        {"File", "File(Open)", "C:\\Temp\\Open.txt"},
        {"DriveFolder", "DriveFolder", "C:\\"},
        {"Drive", "Drive", "C:"},
        {"Drive", "Static Drive", "C:"},
        {"Font", "Font", font().family()},
        {"Font", "FontName", "Arial"},
        {"Printer", "Printer", printer},
        {"Date", "Date1", QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"))},
        {"Date", "Date2", today},
        {"Date", "Date3", QLocale().toString(QDate::currentDate(), QLocale::LongFormat)},
        {"Password", "Password", "******"},
    };
    QMap<QString, QTreeWidgetItem*> categories;
    for (const Property& p : properties) {
        // Indexing the map adds a null entry for a new category, and the reference lets the next
        // line store the heading in that entry. The four "Number" rows thus share one heading.
        // Headings appear in the order of first use above, not in the map's sorted order.
        QTreeWidgetItem*& category = categories[p.category];
        if (!category) category = new QTreeWidgetItem(pwProjectExplorer, {p.category});
        new QTreeWidgetItem(category, {p.name, p.value});
    }
    pwProjectExplorer->expandAll();
}

// Counts the property rows only; the category headings are the top-level items and are left out.
int frmProjectExplorer::propertyCount() const {
    int n = 0;
    for (int i = 0; i < pwProjectExplorer->topLevelItemCount(); ++i)
        n += pwProjectExplorer->topLevelItem(i)->childCount();
    return n;
}

// Walks the tree from the top down and returns the first item with this key. It compares keys, not
// visible text, so node("Borehole 1") finds nothing.
QTreeWidgetItem* frmProjectExplorer::node(const QString& key) const {
    QTreeWidgetItemIterator it(tvwProjectExplorer);
    for (; *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == key) return *it;
    return nullptr;
}

// Part 1 is the background and any other value the text. The viewport is what paints the items, so
// it is the viewport that is asked to repaint.
void frmProjectExplorer::SetTreeColor(int part, const QColor& colour) {
    QPalette p = tvwProjectExplorer->palette();
    p.setColor(part == 1 ? QPalette::Base : QPalette::Text, colour);
    tvwProjectExplorer->setPalette(p);
    tvwProjectExplorer->viewport()->update();
}

void frmProjectExplorer::SetExplorerTextColor() {
    SetTreeColor(2, QColor(200, 100, 50));
}

void frmProjectExplorer::cmdBackColor_Click() {
    SetTreeColor(1, QColor(32, 0, 53));
}

// The result is in this window's coordinates, and the caller still has to map it to the screen.
// QRect::bottom() is the last row inside the item, so a text rectangle with left 20 and bottom 35
// gives (20, 36), just below it. Without an item the root node is used, and an empty tree gives
// the origin.
QPoint frmProjectExplorer::popupPoint(QTreeWidgetItem* item) const {
    if (!item) item = tvwProjectExplorer->topLevelItem(0);
    if (!item) return {};
    const QRect text = tvwProjectExplorer->visualItemRect(item);
    return tvwProjectExplorer->viewport()->mapTo(this, QPoint(text.left(), text.bottom() + 1));
}

void frmProjectExplorer::tvwProjectExplorer_MouseDown(const QPoint& at) {
    // With no node under the pointer the menu opens under the root node.
    QTreeWidgetItem* item = tvwProjectExplorer->itemAt(at);
    if (!item) item = tvwProjectExplorer->topLevelItem(0);
    if (!item) return;
    // The entry is hidden on the "Designers" branch alone. The leaves below it have no key, so it
    // shows there as on other nodes.
    mnuDoThat->setVisible(item->data(0, Qt::UserRole).toString() != QLatin1String("Designers"));
    // The variable counts as soon as it is set, whatever its value. The check comes after the
    // entry's visibility is settled, so that state can be examined without a menu opening on the
    // screen.
    if (qEnvironmentVariableIsSet("CORVANE_TEST")) return;
    mnuPopupExplorer->popup(mapToGlobal(popupPoint(item)));
}

// ======================================================================
// Design tools palette
// ======================================================================

frmDesignTools::frmDesignTools(Corvane& mainWindow)
    : WorkspaceWindow(mainWindow, mainWindow.registry().frmDesignToolsExists,
                      QStringLiteral("frmDesignTools")) {
    pbTools = new QWidget(this);
    pbTools->setObjectName(QStringLiteral("pbTools"));
    // This tag is how Timer1_Timer tells the strip from the pictures, and so decides which boxes
    // it may treat as a QLabel.
    pbTools->setProperty("Tag", QStringLiteral("Tools"));
    // Without mouse tracking Qt sends move events only while a button is held. The pictures cover
    // parts of the strip and receive the moves there, so each of them needs its own tracking and
    // event filter too.
    pbTools->setMouseTracking(true);
    pbTools->installEventFilter(this);
    auto* column = new QVBoxLayout(pbTools);
    column->setContentsMargins(4, 4, 4, 4);
    const char* names[7] = {"pbBH", "pbHZ", "pbSW", "pbAvgBlock", "pbZoneManage", "pbPSB", "pbPiping"};
    // Runs parallel to names: entry i gives the picture for the label named by entry i, so both
    // lists must keep the same order and length.
    const char* tags[7] = {"New Borehole",        "New Horizontal",         "New Surface Water",
                           "Average Block Loads", "Zone Management Module", "Piping System Builder",
                           "Piping Module"};
    for (int i = 0; i < 7; ++i) {
        auto* picture = new QLabel(pbTools);
        picture->setObjectName(QString::fromLatin1(names[i]));
        // Before the double colon, pictures means the namespace with the drawing functions, since
        // name lookup ignores variables there; the array filled a few lines below is the member of
        // the same name.
        picture->setPixmap(pictures::toolbarIcon(QString::fromLatin1(tags[i])).pixmap(32, 32));
        picture->setFrameShape(QFrame::NoFrame);
        picture->setMouseTracking(true);
        picture->installEventFilter(this);
        pictures[size_t(i)] = picture;
        column->addWidget(picture, 0, Qt::AlignHCenter);
    }
    const char* buttonNames[3] = {"cmdBH", "cmdHZ", "cmdSW"};
    for (int i = 0; i < 3; ++i) {
        buttons[size_t(i)] = new QPushButton(pbTools);
        buttons[size_t(i)]->setObjectName(QString::fromLatin1(buttonNames[i]));
        buttons[size_t(i)]->hide();
    }
    column->addStretch();
    // The timer is only prepared here. The first mouse move seen by eventFilter starts it, and
    // Timer1_Timer stops it again.
    Timer1.setInterval(100);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(QCursor::pos()); });

    // Load.
    setUpFonts();
    resize(twipsToPixels(1000), clientSize(m_main).height());
    move(0, 0);
    setWindowTitle(QString());
}

// Polls the pointer, given in screen coordinates, to frame the picture under it. Move events tell
// when the pointer arrives but not when it leaves, hence the timer. The strip comes first in the
// list; when the pointer has left it the timer stops, but the loop still runs on, so the last
// framed picture loses its frame in the same tick.
void frmDesignTools::Timer1_Timer(const QPoint& pointer) {
    QWidget* boxes[8] = {pbTools};
    for (size_t i = 0; i < pictures.size(); ++i)
        boxes[i + 1] = pictures[i];
    for (QWidget* box : boxes) {
        const QRect screen(box->mapToGlobal(QPoint(0, 0)), box->size());
        // QRect leaves out the pixel at left + width, and the adjustment lets it in: a box at x
        // 100, 32 wide, accepts 100 to 132.
        const bool inside = screen.adjusted(0, 0, 1, 1).contains(pointer);
        const bool strip = box->property("Tag").toString() == QLatin1String("Tools");
        if (inside) {
            if (!strip) static_cast<QLabel*>(box)->setFrameShape(QFrame::Box);
        } else if (!strip) {
            static_cast<QLabel*>(box)->setFrameShape(QFrame::NoFrame);
        } else {
            Timer1.stop();
        }
    }
}

bool frmDesignTools::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        Timer1.setInterval(100);
        // A running timer is left alone, because starting it again at each move would keep putting
        // off the tick while the pointer travels. The event is then passed on, not consumed.
        if (!Timer1.isActive()) Timer1.start();
    }
    return WorkspaceWindow::eventFilter(watched, event);
}

void frmDesignTools::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A height of 0 would collapse the strip, so it keeps its former height in that case.
    pbTools->setGeometry(0, 0, width(), height() != 0 ? height() : pbTools->height());
    update();
}

// ======================================================================
// New-project dialog
// ======================================================================

QPointF frmProjectNameEntry::placement(double w, double h) {
    // Works in twips, for the dialog's top left corner. A client area of 12000 x 9000 gives x =
    // 3000 - 2400 = 600 and y = 4500 - 1000 - 1800 = 1700.
    return {w / 4 - 2400, h / 2 - 1000 - 0.2 * h};
}

frmProjectNameEntry::frmProjectNameEntry(Corvane& mainWindow, CorvaneWindowManager& manager)
    : WorkspaceWindow(mainWindow, mainWindow.registry().frmProjectNameEntryExists,
                      QStringLiteral("frmProjectNameEntry")),
      m_manager(manager) {
    auto* outer = new QVBoxLayout(this);
    lblProjectName = new QLabel(this);
    lblProjectName->setObjectName(QStringLiteral("lblProjectName"));
    txtProjectName = new QLineEdit(this);
    txtProjectName->setObjectName(QStringLiteral("txtProjectName"));
    outer->addWidget(lblProjectName);
    outer->addWidget(txtProjectName);
    auto* row = new QHBoxLayout;
    row->addStretch();
    // Index 0 is Cancel and index 1 is OK, the numbers cmdProjName_Click goes by. The lambda
    // copies i, since the loop variable is gone by the time a button is clicked. On screen the
    // order is reversed, with OK placed first.
    for (int i = 0; i < 2; ++i) {
        cmdProjName[size_t(i)] = new QPushButton(i == 0 ? ResourceTextOr(2861, QStringLiteral("Cancel"))
                                                        : ResourceTextOr(9310, QStringLiteral("OK")),
                                                 this);
        cmdProjName[size_t(i)]->setObjectName(QStringLiteral("cmdProjName_%1").arg(i));
        connect(cmdProjName[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdProjName_Click(i); });
    }
    row->addWidget(cmdProjName[1]);
    row->addWidget(cmdProjName[0]);
    outer->addLayout(row);
    outer->addWidget(MetricCheck);

    // Load.
    setUpFonts();
    resize(twipsToPixels(4800), twipsToPixels(2000));
    const QSize client = clientSize(m_main);
    // placement() takes and returns twips, while Qt measures in pixels, so the values are
    // converted on the way in and again on the way out.
    const QPointF at = placement(pixelsToTwips(client.width()), pixelsToTwips(client.height()));
    move(twipsToPixels(at.x()), twipsToPixels(at.y()));
    lblProjectName->setText(ProgramText(16810, QStringLiteral("Project Name (without extension)")) + u':');
    setWindowTitle(ProgramText(16809, QStringLiteral("Project Name Entry")));
    txtProjectName->setText(QStringLiteral("Project1"));
}

// Runs whenever the dialog's sub-window is about to become active, through the connection made in
// openWorkspaceWindow. The two unit items are set as opposites from this window's own box: ticked
// means Metric on and English off.
void frmProjectNameEntry::Form_Activate() {
    // File > Save, Save As and Print follow the active window by themselves.
    for (const char* item : {"Metric", "English"})
        if (QAction* a = m_main.menuItem(QString::fromLatin1(item))) a->setEnabled(true);
    m_main.menuItem(QStringLiteral("Metric"))->setChecked(MetricCheck->isChecked());
    m_main.menuItem(QStringLiteral("English"))->setChecked(!MetricCheck->isChecked());
}

void frmProjectNameEntry::cmdProjName_Click(int index) {
    // OK makes the project folder; the dialog stays open when it cannot be made.
    if (index == 1 && !m_manager.MakeNewProject(txtProjectName->text())) return;
    // Closing the sub-window also closes the dialog inside it, so closeEvent still runs and the
    // frame goes too. Outside an MDI frame the dialog closes itself.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

// ======================================================================

namespace {

// The window is the workspace window of the kind (none is none).
bool isOfKind(QWidget* window, WorkspaceWindowKind kind) {
    switch (kind) {
    case WorkspaceWindowKind::ProjectExplorer:
        return qobject_cast<frmProjectExplorer*>(window) != nullptr;
    case WorkspaceWindowKind::DesignTools:
        return qobject_cast<frmDesignTools*>(window) != nullptr;
    case WorkspaceWindowKind::ProjectNameEntry:
        return qobject_cast<frmProjectNameEntry*>(window) != nullptr;
    }
    // Reached only by a value that is none of the enumerators.
    return false;
}

} // namespace

QWidget* openWorkspaceWindow(Corvane& main, CorvaneWindowManager& manager, WorkspaceWindowKind kind) {
    WindowRegistry& r = main.registry();
    // Bound to the same registry field that the window's constructor receives, so the flag raised
    // at the end of this function is the one closeEvent clears.
    bool& flag = kind == WorkspaceWindowKind::ProjectExplorer ? r.frmProjectExplorerExists
                 : kind == WorkspaceWindowKind::DesignTools   ? r.frmDesignToolsExists
                                                              : r.frmProjectNameEntryExists;
    // If the flag is up but no sub-window of this kind is found, control falls through and a new
    // window is made.
    if (flag)
        for (QMdiSubWindow* sub : main.mdiArea()->subWindowList())
            if (isOfKind(sub->widget(), kind)) {
                main.mdiArea()->setActiveSubWindow(sub);
                return sub->widget();
            }
    // The test has to come before windowExists is read. When it reports no window, the count
    // starts again from zero.
    r.TestForWindowExists();
    if (!r.windowExists) r.windowCounter = 0;
    QWidget* window = nullptr;
    switch (kind) {
    case WorkspaceWindowKind::ProjectExplorer:
        window = new frmProjectExplorer(main);
        break;
    case WorkspaceWindowKind::DesignTools:
        window = new frmDesignTools(main);
        break;
    case WorkspaceWindowKind::ProjectNameEntry: {
        auto* dialog = new frmProjectNameEntry(main, manager);
        QAction* metric = main.menuItem(QStringLiteral("Metric"));
        // The dialog takes over the units now in force. Were the box left unticked, the first
        // Form_Activate would switch the menu to English.
        dialog->MetricCheck->setChecked(metric && metric->isChecked());
        window = dialog;
        break;
    }
    }
    QMdiSubWindow* sub = main.addChildWindow(window);
    // Connected before the sub-window is made active below, so that activation already reaches the
    // dialog.
    if (auto* dialog = qobject_cast<frmProjectNameEntry*>(window))
        QObject::connect(sub, &QMdiSubWindow::aboutToActivate, dialog, &frmProjectNameEntry::Form_Activate);
    // The flag and the counter go up together, once the window has its place in the frame;
    // closeEvent takes both back.
    flag = true;
    r.windowCounter += 1;
    main.mdiArea()->setActiveSubWindow(sub);
    return window;
}

} // namespace cvn
