#include "common/ui/FileDialogs.h"

#include <QFileDialog>
#include <QStringList>

namespace cvn {

namespace {
FileDialogAnswerer& answerer() {
    static FileDialogAnswerer a;
    return a;
}

QString run(QWidget* parent, bool save, const QString& title, const QString& filter, const QString& initial) {
    FileDialogCall call{save, title, filter, initial};
    if (answerer()) return answerer()(call);
    if (qEnvironmentVariableIsSet("CORVANE_TEST")) return QString();
    const QString f = qtFilter(filter);
    return save ? QFileDialog::getSaveFileName(parent, title, initial, f)
                : QFileDialog::getOpenFileName(parent, title, initial, f);
}
} // namespace

QString qtFilter(const QString& pipeFilter) {
    if (pipeFilter.isEmpty()) return QString();
    const QStringList parts = pipeFilter.split(u'|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString text = parts[i];
        QString patterns = parts[i + 1];
        patterns.replace(u';', u' ');
        // Qt reads the patterns from the parentheses; keep the text's own when it has them.
        if (text.contains(u'(')) text = text.left(text.indexOf(u'(')).trimmed();
        out << text + QStringLiteral(" (") + patterns + QStringLiteral(")");
    }
    if (parts.size() % 2 == 1 && out.isEmpty()) out << parts.first();
    return out.join(QStringLiteral(";;"));
}

QString GetOpenFileName(QWidget* parent, const QString& title, const QString& filter, const QString& initial) {
    return run(parent, false, title, filter, initial);
}

QString GetSaveFileName(QWidget* parent, const QString& title, const QString& filter, const QString& initial) {
    return run(parent, true, title, filter, initial);
}

void setFileDialogAnswerer(FileDialogAnswerer a) { answerer() = std::move(a); }

} // namespace cvn
