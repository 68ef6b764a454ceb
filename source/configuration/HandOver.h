#pragma once
// Hands a new node to one of the trees' Adds. The tree owns what it takes; a
// node that it refuses (its key taken, or a level on the way missing) is still
// the caller's and is destroyed here.

#include <memory>

template <class Owner, class Node>
bool HandOver(Owner& owner, bool (Owner::*add)(Node*), std::unique_ptr<Node> node)
{
    if (!(owner.*add)(node.get()))
        return false;
    node.release();
    return true;
}
