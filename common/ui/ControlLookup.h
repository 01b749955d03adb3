#pragma once
// A window's controls found by object name, each kept once it has been found:
// a design window looks up the same few of its thousand controls on every
// key press, and a search of the whole tree each time is what it waits on.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

namespace cvn {

class ControlLookup {
public:
    // The first descendant of root named name that is a T, as findChild
    // gives it; a kept control is taken again while it lives, keeps its
    // name and stays under root.
    template <typename T> T* find(const QObject& root, const QString& name) const {
        const auto it = m_found.constFind(name);
        if (it != m_found.cend()) {
            QObject* kept = it->data();
            if (kept && kept->objectName() == name && under(root, *kept))
                if (T* t = qobject_cast<T*>(kept)) return t;
        }
        T* t = root.findChild<T*>(name);
        if (t) m_found.insert(name, t);
        return t;
    }

private:
    static bool under(const QObject& root, const QObject& o) {
        for (const QObject* p = o.parent(); p; p = p->parent())
            if (p == &root) return true;
        return false;
    }
    mutable QHash<QString, QPointer<QObject>> m_found;
};

} // namespace cvn
