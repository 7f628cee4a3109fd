#include "engine/draw/TextureList.h"

#include "platform/Bitmap.h"
#include "platform/GL.h"
#include "platform/GLState.h"

#include <algorithm>
#include <cstring>
#include <vector>

TextureList* g_textureList = nullptr;

namespace
{
// Pure green, as 0x00RRGGBB.
constexpr uint32_t GREEN_KEY = 0x0000FF00u;
}

TextureList::TextureList() : m_colorKey(GREEN_KEY)
{
}

TextureList::~TextureList() = default;

TextureList::Record* TextureList::Get(const char* p_file)
{
    const std::string_view name = p_file ? p_file : "";
    auto found = m_records.find(name);
    if (found != m_records.end())
    {
        return found->second.get();
    }
    Record* record = m_records.emplace(std::string(name), std::make_unique<Record>()).first->second.get();
    record->m_fileName = std::make_shared<const std::string>(name);
    LoadBitmap(record, record->m_fileName->c_str(), true);
    return record;
}

bool TextureList::LoadBitmap(Record* p_record, const char* p_file, bool p_applyKey)
{
    if (!p_record || !p_file)
    {
        return false;
    }
    // A reload follows a new context, in which the old texture name means
    // nothing; a file that no longer loads leaves an empty record.
    p_record->m_textureName = 0;
    p_record->m_opaque = false;
    Bitmap bitmap;
    if (!bitmap.Load(p_file))
    {
        p_record->m_width = 0;
        p_record->m_height = 0;
        return false;
    }
    std::vector<uint8_t>& pixels = bitmap.GetPixels();
    if (p_applyKey)
    {
        const uint8_t keyRed = static_cast<uint8_t>(m_colorKey >> 16);
        const uint8_t keyGreen = static_cast<uint8_t>(m_colorKey >> 8);
        const uint8_t keyBlue = static_cast<uint8_t>(m_colorKey);
        for (size_t i = 0; i + 3 < pixels.size(); i += 4)
        {
            if (pixels[i] == keyBlue && pixels[i + 1] == keyGreen && pixels[i + 2] == keyRed && pixels[i + 3] == 255)
            {
                pixels[i + 3] = 0;
            }
        }
    }

    p_record->m_opaque = true;
    for (size_t i = 3; i < pixels.size(); i += 4)
    {
        if (pixels[i] != 255)
        {
            p_record->m_opaque = false;
            break;
        }
    }
    p_record->m_width = bitmap.GetWidth();
    p_record->m_height = bitmap.GetHeight();
    if (!GLState::IsAlive())
    {
        return true;
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    p_record->m_textureName = name;
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, 4, bitmap.GetWidth(), bitmap.GetHeight(), 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE,
                 pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    return true;
}

void TextureList::ReleaseUnused(const std::unordered_set<const Record*>& p_inUse)
{
    for (auto it = m_records.begin(); it != m_records.end();)
    {
        if (p_inUse.count(it->second.get()) != 0)
        {
            ++it;
            continue;
        }
        GLuint name = it->second->m_textureName;
        if (name != 0 && GLState::IsAlive())
        {
            glDeleteTextures(1, &name);
        }
        it = m_records.erase(it);
    }
}

void TextureList::ReloadAll()
{
    // The records are found by hash, but reloaded in ascending byte order of
    // name, so the new context hands out its texture names in an order that
    // does not hang on the hash. Sorting a few hundred names costs nothing
    // beside reading their bitmaps.
    std::vector<std::pair<const std::string*, Record*>> byName;
    byName.reserve(m_records.size());
    for (auto& [name, record] : m_records)
    {
        byName.emplace_back(&name, record.get());
    }
    std::sort(byName.begin(), byName.end(), [](const auto& p_left, const auto& p_right) {
        return std::strcmp(p_left.first->c_str(), p_right.first->c_str()) < 0;
    });
    for (const auto& [name, record] : byName)
    {
        LoadBitmap(record, name->c_str(), true);
    }
}

void TextureList::Bind(const Record* p_record) const
{
    if (p_record && GLState::IsAlive())
    {
        glBindTexture(GL_TEXTURE_2D, p_record->m_textureName);
    }
}

void TextureList::DrawQuad(const Record* p_record, int p_width, int p_height)
{
    const double width = p_width;
    const double height = p_height;
    if (p_record)
    {
        // The texture holds the bitmap bottom row first, so the top edge of
        // the quad takes the top of the texture and the picture stands upright.
        // The wrap belongs to the texture, so it is set once it is bound;
        // clamping to the edge keeps a stretched image's border opaque.
        glBindTexture(GL_TEXTURE_2D, p_record->m_textureName);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBegin(GL_QUADS);
        glTexCoord2d(0, 1);
        glVertex2d(0, 0);
        glTexCoord2d(0, 0);
        glVertex2d(0, height);
        glTexCoord2d(1, 0);
        glVertex2d(width, height);
        glTexCoord2d(1, 1);
        glVertex2d(width, 0);
        glEnd();
    }
    else
    {
        glDisable(GL_TEXTURE_2D);
        glBegin(GL_QUADS);
        glVertex2d(0, 0);
        glVertex2d(0, height);
        glVertex2d(width, height);
        glVertex2d(width, 0);
        glEnd();
        glEnable(GL_TEXTURE_2D);
    }
}

size_t TextureList::QuadKeyHash::operator()(const QuadKey& p_key) const
{
    const size_t record = std::hash<const Record*>()(p_key.m_pRecord);
    const size_t size = std::hash<uint64_t>()((static_cast<uint64_t>(static_cast<uint32_t>(p_key.m_width)) << 32) |
                                              static_cast<uint32_t>(p_key.m_height));
    return record ^ (size + 0x9e3779b97f4a7c15ull + (record << 6) + (record >> 2));
}

uint32_t TextureList::TakeQuadList(const Record* p_record, int p_width, int p_height)
{
    if (!GLState::IsAlive())
    {
        return 0;
    }
    const QuadKey key{p_record, p_width, p_height};
    auto found = m_quadLists.find(key);
    if (found != m_quadLists.end())
    {
        ++m_quadUsers[found->second].m_users;
        return found->second;
    }
    const uint32_t list = glGenLists(1);
    if (list == 0)
    {
        return 0;
    }
    glNewList(list, GL_COMPILE);
    DrawQuad(p_record, p_width, p_height);
    glEndList();
    m_quadLists.emplace(key, list);
    m_quadUsers.emplace(list, QuadList{key, 1});
    return list;
}

void TextureList::GiveBackQuadList(uint32_t p_list)
{
    auto found = m_quadUsers.find(p_list);
    if (found == m_quadUsers.end() || --found->second.m_users > 0)
    {
        return;
    }
    if (GLState::IsAlive())
    {
        glDeleteLists(p_list, 1);
    }
    m_quadLists.erase(found->second.m_key);
    m_quadUsers.erase(found);
}
