#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

// The cache of bitmap textures: each bitmap file becomes one OpenGL texture,
// pure green turned transparent, shared by every image drawn from that file.
// Records live until they are released as unused or the list is deleted
// (with the window); a display change reloads every texture into the same
// records.
class TextureList
{
public:
    // One bitmap file's texture. A file that could not be loaded leaves width,
    // height and texture name 0 (the bitmap loader tells DataErrors why).
    struct Record
    {
        int m_width = 0;
        int m_height = 0;
        uint32_t m_textureName = 0;
        // Every texel fully opaque (after the colour key): an alpha test or a
        // blend by the texture's alpha cannot change what it draws.
        bool m_opaque = false;
        // The name as asked for; images of the file share it.
        std::shared_ptr<const std::string> m_fileName;
    };

    // Construction: no records; the colour key is pure green.
    TextureList();
    // Frees every record. Textures go with the OpenGL context.
    ~TextureList();
    TextureList(const TextureList&) = delete;
    TextureList& operator=(const TextureList&) = delete;

    // Lookup
    // The record of p_file (the name as given, compared case-sensitively),
    // created and loaded on first use. Never null, even when loading fails,
    // and the same record for the list's life. Found by hash: a level asks
    // for thousands of names.
    Record* Get(const char* p_file);
    // Every record by its name, in no particular order. Names are looked up
    // as they come, without a copy.
    struct NameHash
    {
        using is_transparent = void;
        size_t operator()(std::string_view p_name) const { return std::hash<std::string_view>()(p_name); }
    };
    using Records = std::unordered_map<std::string, std::unique_ptr<Record>, NameHash, std::equal_to<>>;
    const Records& GetRecords() const { return m_records; }

    // Loading
    // Reads the bitmap into a new texture and fills the record's size,
    // texture name and opacity; with p_applyKey, opaque pure green becomes
    // transparent.
    // Without an OpenGL context the size is filled in but nothing is uploaded.
    bool LoadBitmap(Record* p_record, const char* p_file, bool p_applyKey);
    // Loads every record again (after a display change), key applied, in
    // ascending byte order of name (strcmp).
    void ReloadAll();
    // Deletes the texture and the record of every file whose record is not in
    // p_inUse; a later Get loads the file again into a new record.
    void ReleaseUnused(const std::unordered_set<const Record*>& p_inUse);

    // Drawing
    void Bind(const Record* p_record) const;
    // Issues the quad of p_width x p_height with p_record's texture
    // (untextured, in the current colour, without one), top-left corner at
    // the origin; images compile it into their display lists.
    static void DrawQuad(const Record* p_record, int p_width, int p_height);

    // Display lists of quads, one per texture and size in this context and
    // shared by every image that draws it (tints are set outside the list).
    // A level has thousands of images but few textures and sizes.
    // The list of that quad, compiled on first use; each take is matched by
    // one give back. 0 without an OpenGL context.
    uint32_t TakeQuadList(const Record* p_record, int p_width, int p_height);
    // The list is deleted when its last user gives it back.
    void GiveBackQuadList(uint32_t p_list);

private:
    struct QuadKey
    {
        const Record* m_pRecord;
        int m_width;
        int m_height;
        bool operator==(const QuadKey&) const = default;
    };
    struct QuadKeyHash
    {
        size_t operator()(const QuadKey& p_key) const;
    };
    struct QuadList
    {
        QuadKey m_key;
        uint32_t m_users;
    };

    Records m_records;
    uint32_t m_colorKey;
    std::unordered_map<QuadKey, uint32_t, QuadKeyHash> m_quadLists;
    std::unordered_map<uint32_t, QuadList> m_quadUsers;
};

// The one texture cache, created by Window::Init and deleted by Window::Shutdown.
extern TextureList* g_textureList;
