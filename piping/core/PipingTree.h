#pragma once
// The shape of the piping network: a tree of nodes, each carrying the key of
// one piping unit. The tree alone holds parent and child; the units live in
// the network's unit array in the order they were added. The piping window's
// tree view mirrors this tree.

#include <QHash>
#include <QString>
#include <QStringList>

namespace cvn::piping {

struct PipingTreeNode {
    QString key;
    QString text;
    QString image;         // PipingNodeImage key
    QString selectedImage; // image key while selected
    QString expandedImage; // image key while expanded
    QString parentKey;     // empty for a top-level node
    QStringList children;  // keys, in order
};

class PipingTree {
public:
    int count() const { return static_cast<int>(m_order.size()); }
    bool isEmpty() const { return m_order.isEmpty(); }
    // Keys in the order the nodes were added (the node collection's order).
    const QStringList& keys() const { return m_order; }
    const QStringList& rootKeys() const { return m_roots; }
    bool contains(const QString& key) const { return m_nodes.contains(key); }
    // The node of a key; the key must exist.
    const PipingTreeNode& node(const QString& key) const;
    PipingTreeNode& node(const QString& key);
    // The node of a key, or null when there is none (one lookup).
    const PipingTreeNode* find(const QString& key) const {
        const auto it = m_nodes.constFind(key);
        return it == m_nodes.constEnd() ? nullptr : &*it;
    }
    // Calls f(key, node) for every node, in no particular order: for work
    // on each node that does not depend on the others or on their order.
    template <typename F> void forEachNode(F&& f) {
        for (auto it = m_nodes.begin(); it != m_nodes.end(); ++it)
            f(it.key(), it.value());
    }
    QStringList childKeys(const QString& key) const { return node(key).children; }
    QString parentKey(const QString& key) const { return node(key).parentKey; }
    // Siblings in order: the children of the parent, or the top-level keys.
    const QStringList& siblingKeys(const QString& key) const;
    // True when key is ancestorKey itself or lies in its subtree.
    bool isInSubtree(const QString& key, const QString& ancestorKey) const;
    // The node and its subtree, depth first (the node first).
    QStringList subtreeKeys(const QString& key) const;

    // Adds a node at the end of the top level (empty parentKey) or as the
    // last child of parentKey. The key must be new; image keys all start as image.
    void addNode(const QString& parentKey, const QString& key, const QString& text, const QString& image);
    // Removes the node with its whole subtree; returns the removed keys.
    QStringList removeNode(const QString& key);
    // Makes the node the last child of newParentKey (empty: end of the top
    // level). Refused (false, nothing changed) when newParentKey lies in the
    // node's own subtree.
    bool moveNode(const QString& key, const QString& newParentKey);
    // Gives a node another key (its children and parent follow).
    void renameKey(const QString& oldKey, const QString& newKey);
    void clear();

private:
    QHash<QString, PipingTreeNode> m_nodes;
    QStringList m_order;
    QStringList m_roots;
};

} // namespace cvn::piping
