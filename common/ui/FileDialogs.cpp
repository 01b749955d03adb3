// The open and save dialogs, their filters and the tests' answers to them.
#include "common/ui/FileDialogs.h"

#include "common/core/Folders.h"
#include "common/core/Resources.h"
#include "common/ui/MessageBox.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QListView>
#include <QStyle>
#include <QTemporaryFile>
#include <QTreeView>

namespace cvn {

namespace {
FileDialogAnswerer& fileDialogAnswerer() {
    static FileDialogAnswerer a;
    return a;
}

bool isAllPattern(const QString& p) {
    return p == QLatin1String("*.*") || p == QLatin1String("*");
}

QString allFilesText() {
    return ProgramText(15000, QStringLiteral("All Files"));
}

// Every file kind the program's dialogs name, in one table: the kind as a
// filter gives it, and its text in the user's language. Kinds named after a
// product or a format keep the name and put it in the language's "%1 Files".
struct FileKindName {
    const char* english;
    int id;           // its own text, or the "%1 Files" text
    const char* name; // the product or format name; null for a kind of its own
};
constexpr int kNamedFilesText = 19590;
constexpr FileKindName kFileKinds[] = {
    {"All Files", 15000, nullptr},
    {"Text Files", 19586, nullptr},
    {"CSV Files", 19587, nullptr},
    {"Bitmap Files", 17458, nullptr},
    {"Zone Files", 19574, nullptr},
    {"Design Files", 19575, nullptr},
    {"Finance Files", 19576, nullptr},
    {"Piping Files", 19577, nullptr},
    {"Thermal Conductivity Files", 19578, nullptr},
    {"Piping Builder Files", 19579, nullptr},
    {"Hybrid Data Files", 19588, nullptr},
    {"Pictures", 19589, nullptr},
    {"Corvane Files", kNamedFilesText, "Corvane"},
    {"Trane Files", kNamedFilesText, "Trane"},
    {"Trane 700 Files", kNamedFilesText, "Trane 700"},
    {"Trane System Analyzer Files", kNamedFilesText, "Trane System Analyzer"},
    {"IES Files", kNamedFilesText, "IES"},
    {"Autocad Files", kNamedFilesText, "Autocad"},
    {"IDF Files", kNamedFilesText, "IDF"},
    {"APS Files", kNamedFilesText, "APS"},
    {"PDF Files", kNamedFilesText, "PDF"},
    // A format's own name, the same in every language.
    {"JPEG", 0, "JPEG"},
};

// An entry's text in the user's language; "All Files" whatever its case.
QString entryText(const QString& given, bool allFiles) {
    if (allFiles) return ProgramText(15000, given);
    const QString known = fileKindText(given);
    return known.isEmpty() ? given : known;
}

// The extensions ("cvn") of an entry's patterns.
QStringList extensionsOf(const FileFilterEntry& e) {
    QStringList out;
    for (const QString& p : e.patterns)
        if (p.startsWith(QLatin1String("*.")) && !isAllPattern(p)) out << p.mid(2);
    return out;
}

const FileFilterEntry* kindEntry(const QList<FileFilterEntry>& entries) {
    for (const FileFilterEntry& e : entries)
        if (!e.allFiles() && !extensionsOf(e).isEmpty()) return &e;
    return nullptr;
}

QString qtText(const FileFilterEntry& e) {
    QStringList patterns = e.patterns;
    // "*.*" would hide files without a point on this system.
    for (QString& p : patterns)
        if (isAllPattern(p)) p = QStringLiteral("*");
    return e.text + QStringLiteral(" (") + patterns.join(u' ') + u')';
}

// A folder a file can be written to, for when the one asked for cannot be.
QString writableFallback() {
    for (const QString& f : {QDir::homePath(), QDir::tempPath()})
        if (folderWritable(f)) return f;
    return QDir::homePath();
}

void sayFolderNotWritable(QWidget* parent, const QString& folder) {
    MsgBox(parent,
           ProgramText(15001, QStringLiteral("The folder \"%1\" cannot be written. Please choose a folder "
                                             "you can write to."))
               .arg(QDir::toNativeSeparators(folder)),
           vbExclamation | vbOKOnly);
}

// Where the dialog starts: never a relative path (which would be the
// program's folder or wherever the last dialog was left), never a folder
// that does not exist, and for a save never one that cannot be written.
QString startPath(QWidget* parent, bool save, const QString& filter, const QString& initial, bool& told) {
    const QString docs = QDir::cleanPath(documentsPath());
    QString path = initial.isEmpty() ? docs : initial;
    if (QFileInfo(path).isRelative()) path = QDir(docs).filePath(path);
    const QFileInfo info(path);
    // An open dialog never starts on a name that does not exist: such a start
    // ("Loads Files") is a folder still to be made, not a file to open.
    const bool folderGiven = info.isDir() || (!save && !info.exists());
    QString folder = QDir::cleanPath(folderGiven ? info.absoluteFilePath() : info.absolutePath());
    QString name = folderGiven ? QString() : info.fileName();
    if (!QFileInfo(folder).isDir()) {
        // The documents folder and its subfolders are made on first use; any
        // other missing folder gives way to the documents folder.
        const bool ours = folder == docs || folder.startsWith(docs + u'/');
        if (ours) QDir().mkpath(folder);
        if (!ours) folder = docs;
    }
    if (save) {
        if (!name.isEmpty()) name = withKindExtension(name, filter);
        if (!folderWritable(folder)) {
            sayFolderNotWritable(parent, folder);
            told = true;
            folder = writableFallback();
        }
    } else if (!QFileInfo(folder).isDir()) {
        folder = QDir::homePath();
    }
    return name.isEmpty() ? QDir::cleanPath(folder) : QDir(folder).filePath(name);
}

QString ask(QWidget* parent, bool save, const QString& title, const QString& filter, const QString& start) {
    FileDialogCall call{save, title, filter, start};
    if (fileDialogAnswerer()) return fileDialogAnswerer()(call);
    if (qEnvironmentVariableIsSet("CORVANE_TEST")) return QString();
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    setFileDialogTexts(dialog, save);
    fitFileDialog(dialog);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QString f = qtFilter(filter);
    if (!f.isEmpty()) dialog.setNameFilters(f.split(QStringLiteral(";;")));
    const QFileInfo info(start);
    if (info.isDir()) {
        dialog.setDirectory(start);
    } else {
        dialog.setDirectory(info.absolutePath());
        dialog.selectFile(info.fileName());
    }
    if (save) dialog.setDefaultSuffix(filterExtension(filter));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().first();
}

} // namespace

void setFileDialogTexts(QFileDialog& dialog, bool save) {
    // The library's texts where one is loaded; Qt's own otherwise.
    if (!resourceLibraryLoaded()) return;
    dialog.setLabelText(QFileDialog::LookIn, ProgramText(15023, QStringLiteral("Look in:")));
    dialog.setLabelText(QFileDialog::FileName, ProgramText(15021, QStringLiteral("File name:")));
    dialog.setLabelText(QFileDialog::FileType, ProgramText(15022, QStringLiteral("Files of type:")));
    dialog.setLabelText(QFileDialog::Accept, save ? GetResourceText(1007) : GetResourceText(1005));
    dialog.setLabelText(QFileDialog::Reject, GetResourceText(2861));
}

void fitFileDialog(QFileDialog& dialog) {
    // The name takes the room the other columns leave; they take what their
    // header and their longest entry need.
    if (auto* folder = dialog.findChild<QTreeView*>()) {
        QHeaderView* header = folder->header();
        header->setStretchLastSection(false);
        for (int c = 0; c < header->count(); ++c)
            header->setSectionResizeMode(c, c == 0 ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
    }
    if (auto* places = dialog.findChild<QListView*>(QStringLiteral("sidebar"))) {
        places->setMinimumWidth(places->sizeHintForColumn(0) + 2 * places->frameWidth() +
                                places->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    }
    dialog.resize(760, 460);
}

namespace {

QString run(QWidget* parent, bool save, const QString& title, const QString& filter, const QString& initial) {
    // That a folder cannot be written is said once per dialog, not at every
    // try: after it, the dialog simply opens again in a folder that can be.
    bool told = false;
    QString start = startPath(parent, save, filter, initial, told);
    QString refused;
    // A user who keeps choosing folders that cannot be written can always cancel;
    // a test's answerer that does so is stopped here.
    for (int attempt = 0; attempt < 20; ++attempt) {
        QString path = ask(parent, save, title, filter, start);
        if (path.isEmpty()) return QString();
        if (QFileInfo(path).isRelative())
            path = QDir(QFileInfo(start).isDir() ? start : QFileInfo(start).path()).filePath(path);
        path = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
        if (!save) return path;

        // The kind's extension, added to a name without one.
        const QString withExt = withKindExtension(path, filter);
        if (withExt != path) {
            path = withExt;
            if (QFileInfo::exists(path) &&
                MsgBox(parent,
                       ProgramText(15003, QStringLiteral("%1 already exists.\nDo you want to replace it?"))
                           .arg(QFileInfo(path).fileName()),
                       vbExclamation | vbYesNo) != vbYes) {
                start = path;
                continue;
            }
        }
        const QString folder = QFileInfo(path).absolutePath();
        if (folderWritable(folder)) return path;
        if (!told) {
            sayFolderNotWritable(parent, folder);
            told = true;
        }
        // The same folder again after the message: the user gave up.
        if (path == refused) return QString();
        refused = path;
        start = QDir(writableFallback()).filePath(QFileInfo(path).fileName());
    }
    return QString();
}
} // namespace

QString fileKindText(const QString& english) {
    for (const FileKindName& k : kFileKinds) {
        if (english.compare(QLatin1String(k.english), Qt::CaseInsensitive) != 0) continue;
        if (k.id == 0) return QString::fromUtf8(k.name);
        if (!k.name) return ProgramText(k.id, QString::fromUtf8(k.english));
        return ProgramText(k.id, QStringLiteral("%1 Files")).arg(QString::fromUtf8(k.name));
    }
    return QString();
}

QStringList fileKindNames() {
    QStringList out;
    for (const FileKindName& k : kFileKinds)
        out << QString::fromUtf8(k.english);
    return out;
}

bool FileFilterEntry::allFiles() const {
    for (const QString& p : patterns)
        if (isAllPattern(p)) return true;
    return false;
}

QList<FileFilterEntry> fileFilterEntries(const QString& pipeFilter) {
    QList<FileFilterEntry> given;
    if (pipeFilter.isEmpty()) return given;
    const QStringList parts = pipeFilter.split(u'|');
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString text = parts[i];
        // Qt reads the patterns from the parentheses; the text's own are dropped.
        if (text.contains(u'(')) text = text.left(text.indexOf(u'(')).trimmed();
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(u';', Qt::SkipEmptyParts))
            patterns << p.trimmed();
        FileFilterEntry entry{text, patterns};
        entry.text = entryText(text, entry.allFiles());
        given.append(entry);
    }
    if (given.isEmpty() && !parts.isEmpty() && !parts.first().isEmpty())
        given.append({parts.first(), {QStringLiteral("*")}});

    // The kind's entry first, then "All Files" (one), then the other kinds.
    // A filter that starts with "All Files" names its kind last (the entry
    // such a dialog preselects); any other filter names it first.
    QList<FileFilterEntry> out;
    QList<FileFilterEntry> all;
    for (const FileFilterEntry& e : given)
        (e.allFiles() ? all : out).append(e);
    if (given.first().allFiles() && out.size() > 1) out.prepend(out.takeLast());
    if (out.isEmpty()) return all.isEmpty() ? given : all.mid(0, 1);
    const FileFilterEntry allEntry =
        all.isEmpty() ? FileFilterEntry{allFilesText(), {QStringLiteral("*")}} : all.first();
    out.insert(1, allEntry);
    return out;
}

QString qtFilter(const QString& pipeFilter) {
    QStringList out;
    for (const FileFilterEntry& e : fileFilterEntries(pipeFilter))
        out << qtText(e);
    return out.join(QStringLiteral(";;"));
}

QString filterExtension(const QString& pipeFilter) {
    const QList<FileFilterEntry> entries = fileFilterEntries(pipeFilter);
    const FileFilterEntry* e = kindEntry(entries);
    return e ? extensionsOf(*e).first() : QString();
}

QString withKindExtension(const QString& path, const QString& pipeFilter) {
    const QFileInfo info(path);
    if (path.isEmpty() || info.fileName().isEmpty() || info.isDir()) return path;
    const QList<FileFilterEntry> entries = fileFilterEntries(pipeFilter);
    const FileFilterEntry* e = kindEntry(entries);
    if (!e) return path;
    // A name with an extension of its own keeps it.
    const QString name = info.fileName();
    const int point = name.lastIndexOf(u'.');
    if (point > 0 && point < name.size() - 1) return path;
    return (point == name.size() - 1 ? path.chopped(1) : path) + u'.' + extensionsOf(*e).first();
}

bool folderWritable(const QString& folder) {
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) return false;
    // The permission bits do not tell (an administrator, a read-only mount): try.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".corvane-XXXXXX")));
    return probe.open();
}

QString GetOpenFileName(QWidget* parent, const QString& title, const QString& filter,
                        const QString& initial) {
    return run(parent, false, title, filter, initial);
}

QString GetSaveFileName(QWidget* parent, const QString& title, const QString& filter,
                        const QString& initial) {
    return run(parent, true, title, filter, initial);
}

void setFileDialogAnswerer(FileDialogAnswerer a) {
    fileDialogAnswerer() = std::move(a);
}

} // namespace cvn
