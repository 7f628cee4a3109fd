/*
 * Keeps the game's shared fonts in a doubly linked list; each node holds the font, its user count,
 * the face, size and flags it was asked for, and whether its texture was given back. Get finds or
 * builds a font and counts a user, and Release only counts one off. On a display change,
 * DestroyAll runs under the old context, then SetDisplaySize and RecreateAll run under the new
 * one.
 */
#include "engine/draw/fontlist.h"

#include <strings.h>

#include "engine/base/Assert.h"
#include "engine/draw/font.h"

FontList g_fontList;

FontList::FontList() : m_pFirst(nullptr), m_displayWidth(0), m_displayHeight(0)
{
}

FontList::~FontList()
{
    // Fonts are deleted only here, when the list itself goes, so pointers from Get stay valid for
    // the program's life.
    while (m_pFirst != nullptr)
    {
        Node* next = m_pFirst->m_pNext;
        delete m_pFirst->m_pFont;
        delete m_pFirst;
        m_pFirst = next;
    }
}

Font* FontList::Get(const char* p_typeFace, int p_size, int p_flags)
{
    ZEP_ASSERT(p_typeFace != nullptr);
    if (p_typeFace == nullptr)
    {
        return nullptr;
    }
    for (Node* node = m_pFirst; node != nullptr; node = node->m_pNext)
    {
        // The face is compared ignoring letter case, so requests in upper and lower case share one
        // font, built with the spelling of the first request.
        if (strcasecmp(node->m_typeFace.c_str(), p_typeFace) == 0 && node->m_size == p_size && node->m_flags == p_flags)
        {
            ++node->m_referenceCount;
            // A font dropped by ReleaseUnused is rebuilt here for the current display size before
            // it is handed out.
            if (node->m_released)
            {
                node->m_pFont->Create(node->m_typeFace.c_str(), node->m_size, node->m_flags, m_displayWidth,
                                      m_displayHeight);
                node->m_released = false;
            }
            return node->m_pFont;
        }
    }
    auto* font = new Font;
    font->Create(p_typeFace, p_size, p_flags, m_displayWidth, m_displayHeight);
    // New nodes go at the front with one user; the font is listed even when Create failed.
    Node* node = new Node{font, 1, p_typeFace, p_size, p_flags, false, nullptr, m_pFirst};
    if (m_pFirst != nullptr)
    {
        m_pFirst->m_pPrevious = node;
    }
    m_pFirst = node;
    return node->m_pFont;
}

void FontList::Release(Font* p_font)
{
    for (Node* node = m_pFirst; node != nullptr; node = node->m_pNext)
    {
        if (node->m_pFont == p_font && node->m_referenceCount > 0)
        {
            --node->m_referenceCount;
        }
    }
}

int FontList::GetReferenceCount(const Font* p_font) const
{
    for (const Node* node = m_pFirst; node != nullptr; node = node->m_pNext)
    {
        if (node->m_pFont == p_font)
        {
            return node->m_referenceCount;
        }
    }
    return 0;
}

void FontList::SetDisplaySize(int p_width, int p_height)
{
    m_displayWidth = p_width;
    m_displayHeight = p_height;
}

void FontList::DestroyAll()
{
    for (Node* node = m_pFirst; node != nullptr; node = node->m_pNext)
    {
        node->m_pFont->Destroy();
    }
}

void FontList::RecreateAll()
{
    for (Node* node = m_pFirst; node != nullptr; node = node->m_pNext)
    {
        // Released fonts are skipped here; Get rebuilds them when they are asked for again.
        if (!node->m_released)
        {
            node->m_pFont->Create(node->m_typeFace.c_str(), node->m_size, node->m_flags, m_displayWidth,
                                  m_displayHeight);
        }
    }
}

void FontList::ReleaseUnused()
{
    for (Node* node = m_pFirst; node != nullptr; node = node->m_pNext)
    {
        if (node->m_referenceCount == 0 && !node->m_released)
        {
            node->m_pFont->Destroy();
            node->m_released = true;
        }
    }
}
