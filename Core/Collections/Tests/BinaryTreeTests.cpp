/*
 * Checks the search tree through its public calls and through its shape, which Root() exposes node
 * by node. Make inserts values in the order given, and that order fixes the shape, so the
 * expectations about particular nodes hold only for the insertion order written in each test.
 * Elements reads a tree back in order, so one comparison with a vector checks both the content and
 * the ordering.
 */
#include "Core/Collections/Trees/BinaryTree/BinaryTree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Tamsel::Core::Collections::BinaryTree;
using Tamsel::Core::Collections::DuplicateItemException;
using Tamsel::Core::Collections::ItemNotFoundException;

// Left subtree, node, right subtree: this gives ascending order by the tree's comparison whatever
// the shape. The node type depends on T and cannot be deduced, so calls name T explicitly.
template <class T>
void InOrder(const typename BinaryTree<T>::BinaryNode* node, std::vector<T>& out) {
    if (!node) return;
    InOrder<T>(node->left.get(), out);
    out.push_back(node->data);
    InOrder<T>(node->right.get(), out);
}

template <class T>
std::vector<T> Elements(const BinaryTree<T>& tree) {
    std::vector<T> out;
    InOrder<T>(tree.Root(), out);
    return out;
}

BinaryTree<int> Make(std::initializer_list<int> values) {
    BinaryTree<int> tree;
    for (int v : values) tree.Insert(v);
    return tree;
}

TEST(BinaryTree, ADuplicateIsRefusedAndChangesNothing) {
    BinaryTree<int> tree;
    tree.Insert(5);
    EXPECT_EQ(tree.NodeCount(), 1);
    ASSERT_NE(tree.Root(), nullptr);
    EXPECT_EQ(tree.Root()->data, 5);

    // 5 is the root, 3 holds 1 and 4, and 8 is on the right, so the second 4 is met two levels
    // down.
    tree = Make({5, 3, 8, 1, 4});
    try {
        tree.Insert(4); // found deep in the tree
        FAIL() << "no exception";
    } catch (const DuplicateItemException& e) {
        EXPECT_STREQ(e.what(), "Duplicated item 4");
    }
    EXPECT_EQ(tree.Count(), 5);
    EXPECT_EQ(Elements(tree), (std::vector<int>{1, 3, 4, 5, 8}));
}

TEST(BinaryTree, RemovalKeepsTheOrderAndTheCount) {
    BinaryTree<int> tree = Make({5, 3, 8, 7, 9, 1});
    const auto* root = tree.Root();
    tree.Remove(5); // two children: the root node stays and takes the least element on its right
    EXPECT_EQ(tree.Root(), root);
    // The right subtree was 8 with 7 and 9. Its least element, 7, is copied into the root and its
    // old node goes, which leaves 8 without a left child.
    EXPECT_EQ(tree.Root()->data, 7);
    EXPECT_EQ(tree.Root()->right->left, nullptr);
    EXPECT_EQ(tree.NodeCount(), 5);
    tree.Remove(1); // a leaf
    tree.Remove(8); // one child
    EXPECT_EQ(tree.NodeCount(), 3);
    EXPECT_EQ(Elements(tree), (std::vector<int>{3, 7, 9}));

    try {
        tree.Remove(42);
        FAIL() << "no exception";
    } catch (const ItemNotFoundException& e) {
        EXPECT_STREQ(e.what(), "Not found42");
    }
    // The count drops only once a matching node is found, so the failed removal leaves it at 3.
    EXPECT_EQ(tree.NodeCount(), 3);
    EXPECT_EQ(Elements(tree), (std::vector<int>{3, 7, 9}));
}

TEST(BinaryTree, SearchesAnswerTheDefaultValueForAbsence) {
    BinaryTree<int> empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty.FindMin(), 0);
    EXPECT_EQ(empty.FindMax(), 0);
    empty.RemoveMin(); // nothing to remove
    EXPECT_EQ(empty.NodeCount(), 0);

    BinaryTree<int> tree = Make({5, 3, 8});
    EXPECT_EQ(tree.Find(8), 8);
    // For int the default value is 0, so a tree that stored 0 could not tell it from absence by
    // Find alone.
    EXPECT_EQ(tree.Find(6), 0);
    EXPECT_EQ(tree.FindMin(), 3);
    EXPECT_EQ(tree.FindMax(), 8);
    tree.Clear();
    EXPECT_TRUE(tree.IsEmpty());
    EXPECT_EQ(tree.Count(), 0);
}

TEST(BinaryTree, RemoveMinOfARootThatIsLeastPromotesItsRightChild) {
    BinaryTree<int> tree = Make({1, 2, 3, 4}); // sorted input makes a chain to the right
    EXPECT_EQ(tree.Root()->right->right->right->data, 4);
    // RemoveMin moves ownership of the right child into the root slot, so the same node object,
    // not a copy, becomes the root.
    const auto* second = tree.Root()->right.get();
    tree.RemoveMin();
    EXPECT_EQ(tree.Root(), second);
    EXPECT_EQ(tree.NodeCount(), 3);
}

// An element type with its own comparison, here the reverse of its number.
struct Rank {
    int value = 0;
    // For 9 against 2 this gives 2 - 9 = -7, so 9 sorts first and FindMin answers the largest
    // number.
    int CompareTo(const Rank& other) const { return other.value - value; }
    std::string ToString() const { return "rank " + std::to_string(value); }
};

TEST(BinaryTree, ElementsAreOrderedByTheirOwnComparison) {
    BinaryTree<Rank> tree;
    for (int v : {2, 9, 4}) tree.Insert(Rank{v});
    EXPECT_EQ(tree.FindMin().value, 9);
    EXPECT_EQ(tree.FindMax().value, 2);
    EXPECT_THROW(tree.Insert(Rank{4}), DuplicateItemException);
    try {
        tree.Remove(Rank{5});
    } catch (const ItemNotFoundException& e) {
        EXPECT_STREQ(e.what(), "Not foundrank 5");
    }
}

} // namespace
