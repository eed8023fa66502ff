#pragma once

#include "Core/Collections/Trees/BinaryTree/DuplicateItemException.h"
#include "Core/Collections/Trees/BinaryTree/ItemNotFoundException.h"
#include "Platform/Common/Compare.h"
#include "Platform/Common/ValueText.h"

#include <memory>
#include <utility>

namespace Tamsel::Core::Collections {

// An unbalanced binary search tree of unique elements, ordered by the elements' own comparison (CompareTo,
// else `<`). Its shape follows the order of insertion, so sorted input makes a chain.
template <class T>
class BinaryTree {
public:
    struct BinaryNode {
        explicit BinaryNode(T value) : data(std::move(value)) {}

        std::unique_ptr<BinaryNode> left;
        std::unique_ptr<BinaryNode> right;
        T data;
    };

    BinaryTree() = default;

    // Raises DuplicateItemException ("Duplicated item <data>") when an equal element is there.
    void Insert(const T& data) { Insert(data, root); }
    // Raises ItemNotFoundException ("Not found<data>") when no equal element is there.
    void Remove(const T& data) { Remove(data, root); }
    // The stored element equal to `data`; the default value when there is none.
    T Find(const T& data) const { return ElementAt(Find(data, root.get())); }
    T FindMin() const { return ElementAt(FindMin(root.get())); }
    T FindMax() const { return ElementAt(FindMax(root.get())); }
    // Removes the least element; nothing happens on an empty tree.
    void RemoveMin() {
        if (!root) return;
        --nodeCount;
        RemoveMin(root);
    }
    void Clear() {
        root.reset();
        nodeCount = 0;
    }
    int Count() const { return nodeCount; }
    int NodeCount() const { return nodeCount; }
    bool IsEmpty() const { return root == nullptr; }
    // The root node, for looking at the shape; nullptr when the tree is empty.
    const BinaryNode* Root() const { return root.get(); }

protected:
    // The node steps, open to derived trees: each is given the slot that holds a subtree's root and puts in
    // it the node that is to stand in its place. A step that raises has changed nothing.
    void Insert(const T& data, std::unique_ptr<BinaryNode>& node) {
        if (!node) {
            node = std::make_unique<BinaryNode>(data);
            ++nodeCount;
            return;
        }
        const int c = Platform::CompareValues(data, node->data);
        if (c < 0)
            Insert(data, node->left);
        else if (c > 0)
            Insert(data, node->right);
        else
            throw DuplicateItemException("Duplicated item " + Platform::ValueText(data));
    }

    void Remove(const T& data, std::unique_ptr<BinaryNode>& node) {
        if (!node) throw ItemNotFoundException("Not found" + Platform::ValueText(data));
        const int c = Platform::CompareValues(data, node->data);
        if (c < 0) {
            Remove(data, node->left);
        } else if (c > 0) {
            Remove(data, node->right);
        } else if (node->left && node->right) {
            // The node stays in place with the least element of its right subtree.
            --nodeCount;
            node->data = FindMin(node->right.get())->data;
            RemoveMin(node->right);
        } else {
            --nodeCount;
            std::unique_ptr<BinaryNode> child = std::move(node->left ? node->left : node->right);
            node = std::move(child);
        }
    }

    // Does not change the count: the removal that calls it already did.
    void RemoveMin(std::unique_ptr<BinaryNode>& node) {
        if (node->left) {
            RemoveMin(node->left);
        } else {
            std::unique_ptr<BinaryNode> right = std::move(node->right);
            node = std::move(right);
        }
    }

    static BinaryNode* FindMin(BinaryNode* node) {
        if (node)
            while (node->left) node = node->left.get();
        return node;
    }

    static BinaryNode* FindMax(BinaryNode* node) {
        if (node)
            while (node->right) node = node->right.get();
        return node;
    }

private:
    static T ElementAt(const BinaryNode* node) { return node ? node->data : T{}; }

    static BinaryNode* Find(const T& data, BinaryNode* node) {
        while (node) {
            const int c = Platform::CompareValues(data, node->data);
            if (c < 0)
                node = node->left.get();
            else if (c > 0)
                node = node->right.get();
            else
                return node;
        }
        return nullptr;
    }

    std::unique_ptr<BinaryNode> root;
    int nodeCount = 0;
};

} // namespace Tamsel::Core::Collections
