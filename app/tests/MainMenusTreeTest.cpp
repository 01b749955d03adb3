// The main window's menus and toolbar as built: every menu, submenu, item,
// separator and button in order, with its name, captions (without a
// language library and with the Spanish one), shortcut, start state,
// picture and the command it runs. The listing below was written down from
// the menus as they stood before they were built from one table of items,
// so that the table builds the same menus.
#include "app/ui/MainMenus.h"

#include "app/tests/AppTestSupport.h"
#include "common/core/Resources.h"

#include <QAction>
#include <QHash>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QStringList>
#include <QToolBar>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace cvn;

namespace {

// The Spanish library: its captions differ from the placeholders, so a
// caption taken from another text of the library shows here.
constexpr int kSpanish = 3082;

// One line per menu, item, separator and button, indented by depth:
//   name kind "caption as built" "caption with the Spanish library"
//   [shortcut] [disabled] [hidden] [picture] [runs command]
// with the start states, the pictures put on and the commands triggered of
// menus built without a library; the captions as built are the placeholders
// shown until the library's texts are put on (with their access keys).
const char* const kMenuTree[] = {
    // clang-format off
    "File menu \"FILE\" \"&ARCHIVO\"",
    "  NewBorehole item \"New Borehole\" \"Nuevo pozo &vertical\" picture runs NewBorehole",
    "  NewHorizontal item \"New Horizontal\" \"Nuevo &horizontal\" picture runs NewHorizontal",
    "  NewEnergySlab item \"New Energy Slab\" \"Nueva &losa energética\" runs NewEnergySlab",
    "  NewSurfaceWater item \"New Surface Water\" \"&Nueva agua superficial\" picture runs NewSurfaceWater",
    "  mnuFinance item \"New Finance\" \"Nuevo análisis &financiero\" picture runs mnuFinance",
    "  mnuThermalConductivity item \"New Thermal Conductivity\" \"Nueva &conductividad térmica\" picture runs mnuThermalConductivity",
    "  mnuPipingSystemBuilder item \"New Piping System Builder\" \"Nuevo generador &de sistemas de tuberías\" picture runs mnuPipingSystemBuilder",
    "  mnuPiping item \"New Piping\" \"Nuevas &tuberías\" picture runs mnuPiping",
    "  mnuFileOpen item \"Open\" \"A&brir\" Ctrl+O picture runs mnuFileOpen",
    "  mnuNewProject item \"New Project\" \"New &Project\" disabled hidden",
    "  mnuFileOpenProject item \"Open Project\" \"Abrir pr&oyecto\" disabled hidden runs mnuFileOpenProject",
    "  mnuFileSaveProject item \"Save Project\" \"Guardar pro&yecto\" disabled hidden",
    "  ArchiveProject item \"Archive Project\" \"&Archive Project\" disabled hidden",
    "  Split1 separator",
    "  mnuFileSave item \"Save\" \"G&uardar\" Ctrl+S disabled picture runs mnuFileSave",
    "  mnuFileSaveAs item \"Save As\" \"&Guardar como\" Ctrl+A disabled runs mnuFileSaveAs",
    "  Split7 separator",
    "  mnuExportFile menu \"Export File\" \"&Exportar archivo\"",
    "    mnuFileExportIDF item \"Export IDF\" \"&Exportar IDF\" disabled runs mnuFileExportIDF",
    "    mnuExportAPS item \"Export APS\" \"Exportar &APS\" disabled runs mnuExportAPS",
    "    mnuExportHybrid menu \"Export Hybrid Loads\" \"Exportar &cargas híbridas\"",
    "      mnuExportHybridMonthly item \"Hybrid Monthly Loads Data\" \"&Datos híbridos de cargas mensuales\" disabled runs mnuExportHybridMonthly",
    "      mnuExportHybridHourly item \"Hybrid Hourly Loads Data\" \"Datos &híbridos de cargas horarias\" disabled runs mnuExportHybridHourly",
    "    mnuExportAutoCadGrid menu \"Grid File to AutoCad\" \"Archivo &de malla a AutoCad\" disabled",
    "      mnuACenglishUnits menu \"English Units\" \"&Inglés Unidades\"",
    "        mnuExportACGFeet item \"Feet\" \"&Pies\" runs mnuExportACGFeet",
    "        mnuExportACGInches item \"Inches\" \"P&ulgadas\" runs mnuExportACGInches",
    "      mnuACmetricUnits menu \"Metric Units\" \"&Métrico Unidades\"",
    "        mnuExportACGMeters item \"Meters\" \"&Metros\" runs mnuExportACGMeters",
    "        mnuExportACGcentimeters item \"Centimeters\" \"&Centímetros\" runs mnuExportACGcentimeters",
    "  Split2 separator",
    "  mnuFilePrint item \"Print Report(s)\" \"&Imprimir informe(s)\" Ctrl+P disabled picture runs mnuFilePrint",
    "  mnuFilePrintSetup item \"Print Setup\" \"P&rint Setup\" disabled hidden runs mnuFilePrintSetup",
    "  Split8 separator",
    "  mnuFileExit item \"Exit\" \"&Salir\" Ctrl+Q runs mnuFileExit",
    "mnuView menu \"VIEW\" \"&VER\"",
    "  mnuShowToolbar check-on \"Show Toolbar\" \"&Mostrar barra de herramientas\" runs mnuShowToolbar",
    "  mnuCommercial check-on \"Commercial\" \"&Comercial\" runs mnuCommercial",
    "  mnuResidential check-off \"Residential\" \"&Residencial\" runs mnuResidential",
    "mnuLoads menu \"LOADS\" \"&CARGAS\"",
    "  mnuAvgBlock item \"Average Block Loads\" \"&Cargas de bloque medio\" picture runs mnuAvgBlock",
    "  mnuZoneManage item \"Zone Manager\" \"&Gestor de zonas\" Ctrl+M picture runs mnuZoneManage",
    "  Split3 separator",
    "  mnuLink item \"Link\" \"&Vincular\" picture runs mnuLink",
    "  mnuUnlink item \"Unlink\" \"&Desvincular\" picture runs mnuUnlink",
    "  Split4 separator",
    "  mnuMonthlyLoadsImport item \"Import Loads\" \"&Importar cargas\" runs mnuMonthlyLoadsImport",
    "mnuHeatPumps menu \"HEAT PUMPS\" \"&BOMBAS DE CALOR\"",
    "  EditAdd item \"Edit/Add Pumps\" \"&Editar/añadir bombas\" picture runs EditAdd",
    "mnuTools menu \"TOOLS\" \"&HERRAMIENTAS\"",
    "  mnuDiffCalc item \"Diffusivity Calculator\" \"&Calculadora de difusividad\" runs mnuDiffCalc",
    "  mnuEqvHours item \"Equivalent Hours Calculator\" \"Calculadora &de horas equivalentes\" runs mnuEqvHours",
    "  mnuPumpPowerCalc item \"Pump Power Calculator\" \"Calculadora de &potencia de bomba\" runs mnuPumpPowerCalc",
    "  mnuGraphData item \"Graph Data\" \"Datos del &gráfico\" runs mnuGraphData",
    "  mnuGridBuilder item \"Grid Builder\" \"Generador de &mallas\" disabled hidden picture runs mnuGridBuilder",
    "  mnuCoaxialBTRCalculator item \"Coaxial BTR Calculator\" \"Calculadora &BTR coaxial\" runs mnuCoaxialBTRCalculator",
    "mnuUnits menu \"UNITS\" \"&UNIDADES\"",
    "  Metric check-off \"Metric\" \"&Métrico\" runs Metric",
    "  English check-on \"English\" \"&Inglés\" runs English",
    "Tables menu \"TABLES\" \"&TABLAS\"",
    "  FluidProperties item \"Fluid Properties\" \"&Propiedades de fluidos\" runs FluidProperties",
    "  SoilProperties item \"Soil Properties\" \"Propiedades &del suelo\" runs SoilProperties",
    "  PipeProperties item \"Pipe Properties\" \"Propiedades de &tuberías\" runs PipeProperties",
    "  Conversions item \"Conversions\" \"&Conversiones\" runs Conversions",
    "mnuSettings menu \"SETTINGS\" \"C&ONFIGURACIÓN\"",
    "  mnuDesignerInformation item \"Designer Information\" \"&Información del proyectista\" runs mnuDesignerInformation",
    "  SplitSettings1 separator",
    "  mnuIncludeDesignerDetailsInProjects check-off \"Include Designer Details in Projects\" \"Incluir &los datos del proyectista en los proyectos\" runs mnuIncludeDesignerDetailsInProjects",
    "  mnuUseCustomReportLogo check-on \"Use Custom Report Logo\" \"&Usar logotipo propio en los informes\" runs mnuUseCustomReportLogo",
    "mnuFeasibility menu \"Feasibility\" \"V&iabilidad\"",
    "  mnuFeasibilityService item \"Corvane Online Feasibility Check\" \"&Corvane Online Feasibility Check\" runs mnuFeasibilityService",
    "Window menu \"WINDOW\" \"V&ENTANA\" runs windowList",
    "Help menu \"HELP\" \"A&YUDA\"",
    "  mnuHelp item \"User Manual\" \"&Manual del usuario\" runs mnuHelp",
    "  mnuAbout item \"About\" \"&Acerca de\" runs mnuAbout",
    "  SplitHelp1 separator",
    "  mnuWebResources item \"Web Resources\" \"&Recursos web\" runs mnuWebResources",
    "  mnuOnlineForum item \"Online Forum\" \"&Online Forum\" disabled hidden",
    "  mnuCheckForUpdates item \"Check for Updates\" \"&Buscar actualizaciones\" disabled hidden",
    "  SplitHelp2 separator",
    "  mnuTutorial item \"Tutorial\" \"&Tutorial\" runs mnuTutorial",
    "mnuPipingPopup menu \"Piping\" \"Piping\"",
    "  mnuAddPipePair item \"Add New Pipe Pair\" \"Añadir nuevo par de tuberías\" runs piping mnuAddPipePair",
    "  mnuAddReverseReturnPipePair item \"Add New Reverse Return Pipe Pair\" \"Añadir nuevo par de tuberías de retorno invertido\" runs piping mnuAddReverseReturnPipePair",
    "  mnuAddCircuit item \"Add New Circuit\" \"Añadir nuevo circuito\" runs piping mnuAddCircuit",
    "  mnuPipingPopupSplit1 separator",
    "  mnuAddPipingSystemAndCalculateAll item \"Add New Piping System And Calculate All\" \"Añadir nuevo sistema de tuberías y calcular todo\" runs piping mnuAddPipingSystemAndCalculateAll",
    "  mnuAddPipingSystem item \"Add New Piping System\" \"Añadir nuevo sistema de tuberías\" runs piping mnuAddPipingSystem",
    "  mnuAddGHXModule item \"Add New GHX Module\" \"Añadir nuevo módulo de intercambio\" runs piping mnuAddGHXModule",
    "  mnuAddSubheader item \"Add New Manifold\" \"Añadir nuevo colector\" runs piping mnuAddSubheader",
    "  mnuAddPreSubheader item \"Add New Pre-Manifold\" \"Añadir nuevo precolector\" runs piping mnuAddPreSubheader",
    "  mnuPipingPopupSplit2 separator",
    "  mnuPipeAndFittingManager item \"Pipe and Fitting Manager\" \"Gestor de tuberías y accesorios\" runs piping mnuPipeAndFittingManager",
    "  mnuPipingPopupSplit3 separator",
    "  mnuCopyNode item \"Copy Selection\" \"Copiar selección\" runs piping mnuCopyNode",
    "  mnuPasteNode item \"Paste Selection\" \"Pegar selección\" disabled runs piping mnuPasteNode",
    "  mnuDeleteNode item \"Delete\" \"Eliminar\" runs piping mnuDeleteNode",
    "  mnuPipingPopupSplit4 separator",
    "  mnuAddCirculationPump item \"Add Circulation Pump\" \"Añadir bomba de circulación\" runs piping mnuAddCirculationPump",
    "  mnuRemoveCirculationPump item \"Remove Circulation Pump\" \"Eliminar bomba de circulación\" runs piping mnuRemoveCirculationPump",
    "  mnuPipingPopupSplit5 separator",
    "  mnuResetBalancingValves item \"Reset Balancing Valves\" \"Restablecer válvulas de equilibrado\" runs piping mnuResetBalancingValves",
    "mnuPipingDisplayOptionsPopup menu \"Display Options\" \"Display Options\"",
    "  mnuDisplayMultiSelect check-off \"Multi-Select\" \"Selección múltiple\" runs piping mnuDisplayMultiSelect",
    "  mnuDisplayReview check-off \"Review\" \"Revisión\" runs piping mnuDisplayReview",
    "  mnuRemoveUnits check-off \"Remove Units on Export\" \"Quitar unidades al exportar\" runs piping mnuRemoveUnits",
    "  mnuDisplaySplit1 separator",
    "  mnuDisplayPipePair check-off \"Pipe Pair\" \"Par de tuberías\" runs piping mnuDisplayPipePair",
    "  mnuDisplayCircuit check-off \"Circuit\" \"Circuito\" runs piping mnuDisplayCircuit",
    "  mnuDisplaySplit2 separator",
    "  mnuDisplaySupply check-off \"Pipe 1\" \"Tubería 1\" runs piping mnuDisplaySupply",
    "  mnuDisplayReturn check-off \"(Pipe 2)\" \"(Tubería 2)\" runs piping mnuDisplayReturn",
    "  mnuDisplaySplit3 separator",
    "  mnuDisplayPipeSize check-off \"Size\" \"Tamaño\" runs piping mnuDisplayPipeSize",
    "  mnuDisplayPipeType check-off \"Type\" \"Tipo\" runs piping mnuDisplayPipeType",
    "  mnuDisplayLength check-off \"Length\" \"Longitud\" runs piping mnuDisplayLength",
    "  mnuDisplayExtraEquivalentLength check-off \"Eqv Length\" \"Long. equivalente\" runs piping mnuDisplayExtraEquivalentLength",
    "  mnuDisplayFlowRate check-off \"Flow Rate\" \"Caudal\" runs piping mnuDisplayFlowRate",
    "  mnuDisplayVelocity check-off \"Velocity\" \"Velocidad\" runs piping mnuDisplayVelocity",
    "  mnuDisplayReynoldsNumber check-off \"Reynold's Number\" \"Número de Reynolds\" runs piping mnuDisplayReynoldsNumber",
    "  mnuDisplayVolume check-off \"Volume\" \"Volumen\" runs piping mnuDisplayVolume",
    "  mnuDisplayPressureDrop check-off \"Pressure Drop\" \"Pérdida de carga\" runs piping mnuDisplayPressureDrop",
    "  mnuDisplayTotalBranchPressureDrop check-off \"Total Branch Pressure Drop\" \"Total del ramal Pérdida de carga\" runs piping mnuDisplayTotalBranchPressureDrop",
    "  mnuDisplayBalancingValvePressureDrop check-off \"Balancing Valve Pressure Drop\" \"Pérdida de carga de la válvula de equilibrado\" runs piping mnuDisplayBalancingValvePressureDrop",
    "  mnuDisplayGroupName check-off \"Group Name\" \"Nombre de grupo\" runs piping mnuDisplayGroupName",
    "mnuPurgingOptionsPopup menu \"Purging Options\" \"Purging Options\"",
    "  mnuPurgingAutoAdjustFlowRate check-off \"Auto-Adjust Purging Flow Rate\" \"Ajuste automático del caudal de purga\" runs piping mnuPurgingAutoAdjustFlowRate",
    "  mnuPurgingAutoSizeHeaders check-off \"Auto-Size Headers\" \"Dimensionado automático de colectores\" disabled runs piping mnuPurgingAutoSizeHeaders",
    "tbrMain_1 separator",
    "tbrMain_2 button Open Project \"Error : No Local Data\" \"Abrir proyecto\" picture runs button 2",
    "tbrMain_3 button Save Project \"Error : No Local Data\" \"Guardar proyecto\" disabled picture runs button 3",
    "tbrMain_4 button Print Project \"Error : No Local Data\" \"Imprimir informe(s)\" disabled picture runs button 4",
    "tbrMain_5 separator",
    "tbrMain_6 button New Borehole \"Error : No Local Data\" \"Nuevo pozo vertical\" picture runs button 6",
    "tbrMain_7 button New Horizontal \"Error : No Local Data\" \"Nuevo horizontal\" picture runs button 7",
    "tbrMain_8 button New Surface Water \"Error : No Local Data\" \"Nueva agua superficial\" picture runs button 8",
    "tbrMain_9 separator",
    "tbrMain_10 button Average Block Loads \"Error : No Local Data\" \"Cargas de bloque medio\" picture runs button 10",
    "tbrMain_11 button Zone Management Module \"Error : No Local Data\" \"Gestor de zonas\" picture runs button 11",
    "tbrMain_12 button Link to Loads \"Error : No Local Data\" \"Vincular a cargas\" picture runs button 12",
    "tbrMain_13 button Unlink from Loads \"Error : No Local Data\" \"Desvincular de cargas\" picture runs button 13",
    "tbrMain_14 separator",
    "tbrMain_15 button Edit/Add Heat Pumps \"Error : No Local Data\" \"Editar/añadir bombas\" picture runs button 15",
    "tbrMain_16 separator",
    "tbrMain_17 button Metric-English Conversion \"Error : No Local Data - Error : No Local Data\" \"Métrico - Inglés\" picture runs button 17",
    "tbrMain_18 separator",
    "tbrMain_19 button Piping System Builder \"Error : No Local Data\" \"Nuevo generador de sistemas de tuberías\" picture runs button 19",
    "tbrMain_20 button Piping Module \"Error : No Local Data\" \"Nuevas tuberías\" picture runs button 20",
    "tbrMain_21 separator",
    "tbrMain_22 button Finance Module \"Error : No Local Data\" \"Nuevo análisis financiero\" picture runs button 22",
    "tbrMain_23 separator",
    "tbrMain_24 button Thermal Conductivity Module \"Error : No Local Data\" \"Nueva conductividad térmica\" picture runs button 24",
    "tbrMain_25 separator",
    "tbrMain_26 button Help Topics \"Error : No Local Data\" \"Corvane en la Web\" disabled hidden picture runs button 26",
    "tbrMain_27 button Grid Builder \"Error : No Local Data\" \"Nuevo generador de mallas\" picture runs button 27",
    // clang-format on
};

// The menus and the toolbar built on a window of their own, each command
// writing down its name when it runs.
struct BuiltMenus {
    // The struct stays where it is created: each command captures this to reach ran, and the
    // QMainWindow member makes the struct impossible to copy or move, so the captured pointer
    // holds for as long as the menus do.
    explicit BuiltMenus(const QStringList& names) {
        // Filled completely before it is handed to MainMenus below.
        MainMenus::Commands commands;
        // The names are the first words of the listing's lines, so menus, separators and buttons
        // get an entry too. An item of the menus that the listing does not name gets none, and its
        // line then has no "runs" part.
        for (const QString& name : names)
            commands.items.insert(name, [this, name] { ran << name; });
        // The index counts from 1 and separators count too: the second entry of the toolbar,
        // tbrMain_2, writes "button 2".
        commands.button = [this](int index) { ran << QStringLiteral("button %1").arg(index); };
        // One command serves the items of the three popups and is told which action was chosen.
        // The items table above holds these names as well, so the "piping " in front shows by
        // which of the two ways a click arrived: "piping mnuCopyNode" and not "mnuCopyNode".
        commands.pipingItem = [this](QAction* a) { ran << QStringLiteral("piping ") + a->objectName(); };
        // Expected when the Window menu is about to show, not when an item is chosen. It only
        // writes its name down, so that menu stays empty here and the listing has no lines below
        // it.
        commands.windowList = [this] { ran << QStringLiteral("windowList"); };
        // Runs in the constructor's body, when window and ran both exist already, so a command may
        // write to ran from here on.
        menus = std::make_unique<MainMenus>(&window, commands);
    }
    // Declared before menus, as members are destroyed in reverse order: the MainMenus object goes
    // first, while the window it was given is still there.
    QMainWindow window;
    std::unique_ptr<MainMenus> menus;
    // The log that all the commands share. It holds only what the latest call of runs set off, as
    // each call empties it first.
    QStringList ran;

    // What triggering the action runs (enabled for the moment, as a
    // disabled item runs nothing), its check mark left as it was.
    QString runs(QAction* a) {
        // Drops what the previous action ran, so that the result belongs to this action alone.
        ran.clear();
        // Both states are read before anything is touched: the first is put back below, the second
        // is compared with the mark after the trigger.
        const bool enabled = a->isEnabled();
        const bool checked = a->isChecked();
        // Qt ignores trigger() on an action that was disabled explicitly, so without this line
        // mnuFileSave, disabled at the start, would seem to have no command.
        a->setEnabled(true);
        a->trigger();
        // Triggering a menu's own action does not open the menu, so the signal is sent by hand.
        // This is how the Window menu comes to its "runs windowList" without a popup appearing on
        // the screen.
        if (a->menu()) emit a->menu()->aboutToShow();
        a->setEnabled(enabled);
        // Qt flips the mark of a checkable action on every trigger. The listing expects this note
        // nowhere, so the menus must have put the mark back by now: mnuShowToolbar starts checked,
        // is flipped off by the trigger and has to be checked again here. Moving the mark is left
        // to the command.
        if (a->isChecked() != checked) ran << QStringLiteral("(check mark changed)");
        // An action that runs nothing gives an empty string, and the callers then leave the "runs"
        // part out. Two commands run by one click would show as both names with a comma between
        // them, which differs from the expected line.
        return ran.join(QLatin1Char(','));
    }
};

// Puts the quotes round a caption so that its start and end can be seen in a line joined with
// spaces; an empty caption shows as a pair of quotes. Quotes inside the text are not escaped, as
// the lines are compared and not read back.
QString quoted(const QString& s) {
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// The lines of one action (and of its submenu's items), the Spanish
// caption taken from the same action of the second build.
void listAction(QStringList& lines, int depth, QAction* a, QAction* spanish, BuiltMenus& built) {
    // The order of the questions matters: an action with a submenu is a menu whatever else it is,
    // and the check mark is asked for only once menus and separators are out of the way. The start
    // state of a checkable item is part of its kind, as in "check-on" for mnuCommercial.
    QString kind = a->menu()          ? QStringLiteral("menu")
                   : a->isSeparator() ? QStringLiteral("separator")
                   : a->isCheckable()
                       ? (a->isChecked() ? QStringLiteral("check-on") : QStringLiteral("check-off"))
                       : QStringLiteral("item");
    // Two spaces for each level: mnuExportHybridMonthly lies in mnuExportHybrid in mnuExportFile
    // in File, which is depth 3 and six spaces.
    QStringList line{QString(depth * 2, QLatin1Char(' ')) + a->objectName(), kind};
    // A separator is listed by its name and kind without captions. The captions keep their
    // ampersands, so a moved access key shows as a changed line.
    if (!a->isSeparator()) line << quoted(a->text()) << quoted(spanish->text());
    // PortableText writes "Ctrl+S" on every platform and in every language, where the native form
    // would differ and break the comparison.
    if (!a->shortcut().isEmpty()) line << a->shortcut().toString(QKeySequence::PortableText);
    if (!a->isEnabled()) line << QStringLiteral("disabled");
    if (!a->isVisible()) line << QStringLiteral("hidden");
    if (!a->icon().isNull()) line << QStringLiteral("picture");
    // The states are written before this call, which enables the action for a moment. An item with
    // nothing connected to it, such as mnuNewProject, gets no "runs" part although the commands
    // hold an entry for its name.
    if (const QString r = built.runs(a); !r.isEmpty()) line << QStringLiteral("runs ") + r;
    // The parent's line is added before its items are visited, so a menu stands directly above
    // what it holds.
    lines << line.join(QLatin1Char(' '));
    // The items are read after the call of runs above has announced the menu as opening, so
    // anything a menu adds at that moment would be listed too.
    if (QMenu* m = a->menu()) {
        const auto items = m->actions();
        const auto spanishItems = spanish->menu()->actions();
        // Both builds are walked side by side by position. Should the Spanish menu have fewer
        // items, the item itself stands in for its partner: its own caption then appears twice and
        // the line fails the comparison, instead of the index running past the end.
        for (int i = 0; i < items.size(); ++i)
            listAction(lines, depth + 1, items[i], spanishItems.value(i, items[i]), built);
    }
}

// The whole tree: the menu bar's menus, the menus of the window that are
// not in the bar (the popups), then the toolbar's buttons.
QStringList listing(BuiltMenus& plain, BuiltMenus& spanish) {
    // Only the first build is listed and has its commands run; the second one serves its captions
    // and nothing else.
    QStringList lines;
    // The bar comes first and in its own order, so a menu moved along the bar moves a whole block
    // of lines.
    const auto bar = plain.window.menuBar()->actions();
    const auto spanishBar = spanish.window.menuBar()->actions();
    for (int i = 0; i < bar.size(); ++i)
        listAction(lines, 0, bar[i], spanishBar.value(i, bar[i]), plain);
    // Direct children only, so that a submenu owned by its parent menu is not listed a second time
    // at depth 0. The check against the bar below likewise drops a menu that was already listed
    // there. What remains are the three popups.
    const auto menus = plain.window.findChildren<QMenu*>(Qt::FindDirectChildrenOnly);
    // The same class built both windows, so the menus come in the same order and can be paired by
    // their index.
    const auto spanishMenus = spanish.window.findChildren<QMenu*>(Qt::FindDirectChildrenOnly);
    for (int i = 0; i < menus.size(); ++i)
        if (!bar.contains(menus[i]->menuAction()))
            listAction(lines, 0, menus[i]->menuAction(), spanishMenus.value(i, menus[i])->menuAction(),
                       plain);
    // The buttons are read as actions of the toolbar, which keeps the separators in their places
    // and the numbers in step with the names.
    const auto buttons = plain.menus->toolbar()->actions();
    const auto spanishButtons = spanish.menus->toolbar()->actions();
    // The loop counts from 0 and the toolbar's numbers from 1: i = 1 is tbrMain_2, whose tag is
    // asked for as toolbarTag(2), "Open Project".
    for (int i = 0; i < buttons.size(); ++i) {
        QAction* b = buttons[i];
        QStringList line{b->objectName(),
                         b->isSeparator() ? QStringLiteral("separator") : QStringLiteral("button")};
        // A button is described by its tag and its two tool tips in place of the captions of an
        // item. The tag stands without quotes, and it is the same in both builds, so only the
        // first is asked.
        if (!b->isSeparator())
            line << plain.menus->toolbarTag(i + 1) << quoted(b->toolTip())
                 << quoted(spanishButtons.value(i, b)->toolTip());
        // The same words in the same order as for a menu item, so both kinds of line read alike.
        if (!b->isEnabled()) line << QStringLiteral("disabled");
        if (!b->isVisible()) line << QStringLiteral("hidden");
        if (!b->icon().isNull()) line << QStringLiteral("picture");
        // Separators are triggered as well; the listing expects nothing after their kind, so a
        // command tied to one would show.
        if (const QString r = plain.runs(b); !r.isEmpty()) line << QStringLiteral("runs ") + r;
        lines << line.join(QLatin1Char(' '));
    }
    return lines;
}

// Every name the listing gives, for the commands handed over.
QStringList namesOf(const QStringList& lines) {
    // Takes the first word of each line: "    mnuExportAPS item ..." is trimmed of its indentation
    // and cut at the first space, which leaves "mnuExportAPS". This needs names without spaces,
    // which the listing has.
    QStringList names;
    for (const QString& line : lines)
        names << line.trimmed().section(QLatin1Char(' '), 0, 0);
    return names;
}

} // namespace

// Builds the menus twice, once without a library and once with the Spanish one, and compares the
// listing of the pair with the expected lines. The loop runs to the longer of the two lists and a
// line past the end of one reads as empty, so an item added or lost at the end fails as well.
TEST(MainMenusTree, MenusAndToolbarAreBuiltAsListed) {
    // Fails rather than skips when the Spanish library is absent, as half of the captions in the
    // listing come from it.
    ASSERT_TRUE(app::test::libraryBuilt(kSpanish));
    QStringList expected;
    // The listing holds accented letters in UTF-8, so the lines are decoded as such; read as
    // Latin-1, "energética" would never match the built caption.
    for (const char* line : kMenuTree)
        expected << QString::fromUtf8(line);
    // The library is shared by the whole process and an earlier test may have left one loaded. The
    // first build has to start without any, or its tool tips would not read "Error : No Local
    // Data".
    unloadResourceLibrary();
    // No call of setTexts follows for this build, so its menu captions remain the placeholders
    // they were built with.
    BuiltMenus plain(namesOf(expected));
    // Puts the pictures on that the listing expects as "picture". The second build does not need
    // them, as only its captions are read.
    plain.menus->setMenuPictures();
    // Loaded only now, after the first build is complete, and before the second one asks for its
    // texts.
    ASSERT_TRUE(loadResourceLibraryFile(app::test::libraryFile(kSpanish)));
    BuiltMenus spanish(namesOf(expected));
    // Replaces the placeholders with the texts of the library loaded just before; the order of the
    // two calls cannot be turned round.
    spanish.menus->setTexts();
    // The captions now live in the actions, so the listing can be made without the library, and
    // the tests that follow do not inherit it.
    unloadResourceLibrary();
    // Running the commands is part of making this list, so it is done once and the result is kept
    // for the comparison.
    const QStringList built = listing(plain, spanish);
    // Line by line, so that a change shows as the lines it changes.
    for (qsizetype i = 0; i < std::max(built.size(), expected.size()); ++i)
        EXPECT_EQ(built.value(i).toStdString(), expected.value(i).toStdString()) << "line " << i + 1;
}
