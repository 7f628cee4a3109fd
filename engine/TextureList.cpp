/*
 * Caches textures by file name. Get loads each name once, turns opaque pixels of the green key
 * transparent, and uploads them to OpenGL when a context is alive. ReloadAll repeats the load for
 * every record after a new context, ReleaseUnused drops records outside a given set, and Bind
 * selects a record's texture. Records are held by unique_ptr in the map, so a Record pointer stays
 * valid until ReleaseUnused erases it.
 */
#include "engine/TextureList.h"

#include "platform/Bitmap.h"
#include "platform/GL.h"
#include "platform/GLState.h"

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
    // A null name is cached under the empty name.
    const std::string_view name = p_file ? p_file : "";
    auto found = m_records.find(name);
    if (found != m_records.end())
    {
        return found->second.get();
    }
    // The record is stored before loading, so a file that fails still leaves a cached empty
    // record, and later Gets return it without retrying.
    Record* record = m_records.emplace(std::string(name), std::make_unique<Record>()).first->second.get();
    record->m_fileName = name;
    LoadBitmap(record, record->m_fileName.c_str(), true);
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
        // Pixels are read as four bytes in blue, green, red, alpha order, matching the GL_BGRA_EXT
        // upload. Only fully opaque pixels equal to the key lose their alpha.
        for (size_t i = 0; i + 3 < pixels.size(); i += 4)
        {
            if (pixels[i] == keyBlue && pixels[i + 1] == keyGreen && pixels[i + 2] == keyRed && pixels[i + 3] == 255)
            {
                pixels[i + 3] = 0;
            }
        }
    }

    p_record->m_width = bitmap.GetWidth();
    p_record->m_height = bitmap.GetHeight();
    // Without a live context the size is kept but the texture name stays 0, and a later ReloadAll
    // can upload it.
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
        // The texture is deleted only while a context lives; otherwise just the record goes.
        if (name != 0 && GLState::IsAlive())
        {
            glDeleteTextures(1, &name);
        }
        // erase returns the next iterator, which keeps the loop valid. Any Record pointer held
        // elsewhere for an erased entry dangles after this.
        it = m_records.erase(it);
    }
}

void TextureList::ReloadAll()
{
    for (auto& [name, record] : m_records)
    {
        // The stored name doubles as the file path, and the key is applied again on each reload.
        LoadBitmap(record.get(), name.c_str(), true);
    }
}

void TextureList::Bind(const Record* p_record) const
{
    if (p_record && GLState::IsAlive())
    {
        // A record with name 0 binds texture 0, OpenGL's default texture.
        glBindTexture(GL_TEXTURE_2D, p_record->m_textureName);
    }
}
