#pragma once

// The intrusive, doubly linked list node at the root of every game object and
// widget: object lists are chains of the objects themselves, with no separate
// cells. A chain owns its tail: deleting a node deletes every node after it,
// so an owner that removes one object calls Unlink first, and an owner that
// discards a whole list deletes its head.
class ListNode
{
public:
    // Construction: in no list, not outside.
    ListNode();
    // Deletes the rest of the chain after this node. A node still linked
    // behind another is first cut off from it, so its predecessor never keeps
    // a link to a deleted node.
    virtual ~ListNode();
    ListNode(const ListNode&) = delete;
    ListNode& operator=(const ListNode&) = delete;

    // Kind
    // Whether the object is an enemy; only enemy ships answer true.
    virtual bool IsHostile() const;

    // Links
    // Takes the node out of its chain, joining its neighbours; the node can
    // then be deleted alone.
    void Unlink();
    ListNode* GetNext() const { return m_pNext; }
    ListNode* GetPrev() const { return m_pPrev; }
    void SetNext(ListNode* p_next) { m_pNext = p_next; }
    void SetPrev(ListNode* p_prev) { m_pPrev = p_prev; }

    // Level bookkeeping: the object lies outside the level's area.
    bool IsOutside() const { return m_outside; }
    void SetOutside(bool p_outside) { m_outside = p_outside; }

private:
    ListNode* m_pNext;
    ListNode* m_pPrev;
    bool m_outside;
};
