#include "reports/core/ReportFonts.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHash>
#include <QMutex>

namespace cvn {

namespace {

const QStringList& styleFiles(const QString& stem) {
    static QHash<QString, QStringList> files;
    auto it = files.find(stem);
    if (it == files.end()) {
        QStringList list;
        for (const char* style : {"Regular", "Bold", "Italic", "BoldItalic"})
            list << stem + QLatin1Char('-') + QLatin1String(style) + QStringLiteral(".ttf");
        it = files.insert(stem, list);
    }
    return it.value();
}

const ReportFace& sans() {
    static const ReportFace f{QStringLiteral("Liberation Sans"),
                              styleFiles(QStringLiteral("LiberationSans"))};
    return f;
}
const ReportFace& serif() {
    static const ReportFace f{QStringLiteral("Liberation Serif"),
                              styleFiles(QStringLiteral("LiberationSerif"))};
    return f;
}
const ReportFace& mono() {
    static const ReportFace f{QStringLiteral("Liberation Mono"),
                              styleFiles(QStringLiteral("LiberationMono"))};
    return f;
}
const QStringList& cjkFiles() {
    static const QStringList f{QStringLiteral("NotoSansCJK-Regular.ttc"),
                               QStringLiteral("NotoSansCJK-Bold.ttc")};
    return f;
}
// The Japanese, Chinese and Korean layouts share the boxes of the others,
// drawn for faces whose lines are about one em high (ＭＳ Ｐゴシック and 굴림:
// the baseline 0.86 em down); Noto Sans CJK's own lines are 1.45 em high,
// its baseline 1.16 em down, which would push every caption down and out of
// its box. Its ideographs fill the em from 0.88 above the baseline to 0.12
// below: lines 1.15 em apart with the baseline 0.9 em down keep them, and
// the Latin accents and descenders, inside the box.
constexpr double CjkAscent = 0.9;
constexpr double CjkPitch = 1.15;

const ReportFace& japanese() {
    static const ReportFace f{QStringLiteral("Noto Sans CJK JP"), cjkFiles(), CjkAscent, CjkPitch};
    return f;
}
const ReportFace& chinese() {
    static const ReportFace f{QStringLiteral("Noto Sans CJK SC"), cjkFiles(), CjkAscent, CjkPitch};
    return f;
}
const ReportFace& korean() {
    static const ReportFace f{QStringLiteral("Noto Sans CJK KR"), cjkFiles(), CjkAscent, CjkPitch};
    return f;
}

// Layout face names are compared in their compatibility form, without
// blanks and case: "ＭＳ Ｐゴシック" and "MS PGothic" are one name.
QString key(const QString& name) {
    QString k = name.normalized(QString::NormalizationForm_KC).toCaseFolded();
    k.remove(QLatin1Char(' '));
    return k;
}

struct Entry {
    const char* name; // UTF-8
    const ReportFace& (*face)();
};

const Entry Faces[] = {
    {"Arial", sans},
    {"Helvetica", sans},
    {"Tahoma", sans},
    {"Verdana", sans},
    {"MS Sans Serif", sans},
    {"Microsoft Sans Serif", sans},
    {"Times New Roman", serif},
    {"Times", serif},
    {"MS Serif", serif},
    {"Courier New", mono},
    {"Courier", mono},
    {"ＭＳ Ｐゴシック", japanese},
    {"MS PGothic", japanese},
    {"ＭＳ ゴシック", japanese},
    {"MS Gothic", japanese},
    {"MS UI Gothic", japanese},
    {"ＭＳ Ｐ明朝", japanese},
    {"ＭＳ 明朝", japanese},
    {"Meiryo", japanese},
    {"メイリオ", japanese},
    {"微软雅黑", chinese},
    {"Microsoft YaHei", chinese},
    {"宋体", chinese},
    {"SimSun", chinese},
    {"新宋体", chinese},
    {"NSimSun", chinese},
    {"굴림", korean},
    {"Gulim", korean},
    {"돋움", korean},
    {"Dotum", korean},
    {"맑은 고딕", korean},
    {"Malgun Gothic", korean},
};

struct Loaded {
    bool done = false;
    QStringList missing;
};

Loaded& loaded() {
    static Loaded l;
    return l;
}

QString findFile(const QString& file, const QStringList& folders) {
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(file);
        if (QFileInfo(path).isFile()) return path;
    }
    return {};
}

} // namespace

const ReportFace& reportFaceFor(const QString& layoutFace) {
    static const QHash<QString, const ReportFace*> table = [] {
        QHash<QString, const ReportFace*> t;
        for (const Entry& e : Faces)
            t.insert(key(QString::fromUtf8(e.name)), &e.face());
        return t;
    }();
    // Names as the layouts spell them, each folded once.
    static QHash<QString, const ReportFace*> spelled;
    if (const auto it = spelled.constFind(layoutFace); it != spelled.constEnd()) return **it;
    const ReportFace* face = table.value(key(layoutFace));
    if (!face) face = &sans();
    spelled.insert(layoutFace, face);
    return *face;
}

QStringList reportFontFolders() {
    QStringList folders;
    const QString own = qEnvironmentVariable("CORVANE_FONTS");
    for (const QString& f : own.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        folders << f;
    folders << QStringLiteral("/usr/share/fonts/truetype/liberation2")
            << QStringLiteral("/usr/share/fonts/opentype/noto")
            << QStringLiteral("/usr/share/fonts/truetype/noto");
    return folders;
}

bool loadReportFaces() {
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    Loaded& l = loaded();
    if (l.done) return l.missing.isEmpty();
    l.done = true;
    const QStringList folders = reportFontFolders();
    QStringList files;
    for (const auto* face : {&sans(), &serif(), &mono(), &japanese()})
        for (const QString& f : face->files)
            if (!files.contains(f)) files << f;
    for (const QString& f : files) {
        const QString path = findFile(f, folders);
        if (path.isEmpty() || QFontDatabase::addApplicationFont(path) < 0) l.missing << f;
    }
    return l.missing.isEmpty();
}

QStringList missingReportFontFiles() {
    loadReportFaces();
    return loaded().missing;
}

QStringList reportFamiliesFor(const QString& layoutFace, const QString& languageFace) {
    if (!loadReportFaces()) return {};
    // The faces are loaded once, so the answer for two names never changes;
    // a report asks it for every text it lays out.
    static QHash<QString, QStringList> known;
    const QString both = layoutFace + QChar(0x1f) + languageFace;
    if (const auto it = known.constFind(both); it != known.constEnd()) return *it;
    const ReportFace& own = reportFaceFor(layoutFace);
    QStringList families{own.family};
    const ReportFace& language = reportFaceFor(languageFace);
    if (language.files == cjkFiles() && !families.contains(language.family)) families << language.family;
    // Symbols neither face holds (arrows, some superscripts) come from one
    // named face too, never from whatever the machine offers first.
    if (own.files != cjkFiles() && language.files != cjkFiles()) families << japanese().family;
    known.insert(both, families);
    return families;
}

} // namespace cvn
