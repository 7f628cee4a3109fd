#include "engine/base/ListNode.h"

ListNode::ListNode() : m_pNext(nullptr), m_pPrev(nullptr), m_outside(false)
{
}

ListNode::~ListNode()
{
    if (m_pPrev && m_pPrev->m_pNext == this)
    {
        m_pPrev->m_pNext = nullptr;
    }
    m_pPrev = nullptr;

    // The tail is taken apart one node at a time: each node is detached
    // before it is deleted, so its own destructor finds nothing to follow and
    // a long list never recurses as deep as it is long.
    ListNode* node = m_pNext;
    m_pNext = nullptr;
    while (node)
    {
        ListNode* following = node->m_pNext;
        node->m_pNext = nullptr;
        node->m_pPrev = nullptr;
        if (following)
        {
            following->m_pPrev = nullptr;
        }
        delete node;
        node = following;
    }
}

bool ListNode::IsHostile() const
{
    return false;
}

void ListNode::Unlink()
{
    if (m_pNext)
    {
        m_pNext->m_pPrev = m_pPrev;
    }
    if (m_pPrev)
    {
        m_pPrev->m_pNext = m_pNext;
    }
    m_pNext = nullptr;
    m_pPrev = nullptr;
}
