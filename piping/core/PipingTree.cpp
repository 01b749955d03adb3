#include "piping/core/PipingTree.h"

#include <QSet>

#include <stdexcept>

namespace cvn::piping {

const PipingTreeNode& PipingTree::node(const QString& key) const {
    auto it = m_nodes.constFind(key);
    if (it == m_nodes.constEnd()) throw std::out_of_range("piping tree: no node " + key.toStdString());
    return *it;
}

PipingTreeNode& PipingTree::node(const QString& key) {
    auto it = m_nodes.find(key);
    if (it == m_nodes.end()) throw std::out_of_range("piping tree: no node " + key.toStdString());
    return *it;
}

const QStringList& PipingTree::siblingKeys(const QString& key) const {
    const QString parent = node(key).parentKey;
    return parent.isEmpty() ? m_roots : node(parent).children;
}

bool PipingTree::isInSubtree(const QString& key, const QString& ancestorKey) const {
    QString k = key;
    while (!k.isEmpty()) {
        if (k == ancestorKey) return true;
        k = node(k).parentKey;
    }
    return false;
}

QStringList PipingTree::subtreeKeys(const QString& key) const {
    // Depth first with a stack of its own: a ladder's depth grows with its
    // circuit count.
    QStringList out;
    QStringList pending{key};
    while (!pending.isEmpty()) {
        const QString k = pending.takeLast();
        out.append(k);
        const QStringList& children = node(k).children;
        for (qsizetype i = children.size(); i-- > 0;)
            pending.append(children[i]);
    }
    return out;
}

void PipingTree::addNode(const QString& parentKey, const QString& key, const QString& text,
                         const QString& image) {
    if (key.isEmpty() || m_nodes.contains(key)) throw std::invalid_argument("piping tree: key not new");
    if (!parentKey.isEmpty())
        node(parentKey).children.append(key);
    else
        m_roots.append(key);
    PipingTreeNode n;
    n.key = key;
    n.text = text;
    n.image = image;
    n.selectedImage = image;
    n.expandedImage = image;
    n.parentKey = parentKey;
    m_nodes.insert(key, n);
    m_order.append(key);
}

QStringList PipingTree::removeNode(const QString& key) {
    const QStringList removed = subtreeKeys(key);
    const QString parent = node(key).parentKey;
    if (parent.isEmpty())
        m_roots.removeOne(key);
    else
        node(parent).children.removeOne(key);
    const QSet<QString> gone(removed.cbegin(), removed.cend());
    for (const QString& k : removed)
        m_nodes.remove(k);
    m_order.removeIf([&gone](const QString& k) { return gone.contains(k); });
    return removed;
}

bool PipingTree::moveNode(const QString& key, const QString& newParentKey) {
    if (!newParentKey.isEmpty() && isInSubtree(newParentKey, key)) return false;
    PipingTreeNode& n = node(key);
    if (n.parentKey.isEmpty())
        m_roots.removeOne(key);
    else
        node(n.parentKey).children.removeOne(key);
    n.parentKey = newParentKey;
    if (newParentKey.isEmpty())
        m_roots.append(key);
    else
        node(newParentKey).children.append(key);
    return true;
}

void PipingTree::renameKey(const QString& oldKey, const QString& newKey) {
    if (oldKey == newKey) return;
    if (newKey.isEmpty() || m_nodes.contains(newKey)) throw std::invalid_argument("piping tree: key not new");
    PipingTreeNode n = node(oldKey);
    m_nodes.remove(oldKey);
    n.key = newKey;
    QStringList& siblings = n.parentKey.isEmpty() ? m_roots : node(n.parentKey).children;
    siblings[siblings.indexOf(oldKey)] = newKey;
    for (const QString& child : n.children)
        node(child).parentKey = newKey;
    m_order[m_order.indexOf(oldKey)] = newKey;
    m_nodes.insert(newKey, n);
}

void PipingTree::clear() {
    m_nodes.clear();
    m_order.clear();
    m_roots.clear();
}

} // namespace cvn::piping
