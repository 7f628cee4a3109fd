#include "engine/draw/Image.h"

#include <cmath>
#include <cstring>

#include "platform/GL.h"
#include "platform/GLState.h"

constinit Image::ListEntry* g_imageList = nullptr;

namespace
{
// Alpha-test thresholds: drawing at the current origin keeps faint edges;
// drawing at a position (sprites, turned objects) cuts them harder.
constexpr float DRAW_ALPHA_THRESHOLD = 0.07f;
constexpr float DRAW_AT_ALPHA_THRESHOLD = 0.7f;
constexpr int DEFAULT_SIZE = 100;
// How far from whole pixels a corner may land and still count as on them:
// far below what moves a sample to another texel or changes a filter weight.
constexpr double PIXEL_TOLERANCE = 1.0 / 1024.0;

bool NearlyEqual(double p_a, double p_b)
{
    return std::abs(p_a - p_b) < PIXEL_TOLERANCE;
}

// A display list being compiled is drawn later under the matrix of that time,
// which the one of now says nothing about.
bool IsCompilingList()
{
    GLint list = 0;
    glGetIntegerv(GL_LIST_INDEX, &list);
    return list != 0;
}

// Whether the current matrices and viewport put a p_width x p_height quad at
// the origin on whole pixels, one unit a pixel, unturned (mirrored rows
// allowed): then every pixel's centre samples the centre of one texel.
bool MapsUnitsToPixels(int p_width, int p_height)
{
    GLdouble modelView[16];
    GLdouble projection[16];
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    struct Point
    {
        double x;
        double y;
    };
    bool affine = true;
    const auto toWindow = [&](double p_x, double p_y) {
        const double eye[4] = {modelView[0] * p_x + modelView[4] * p_y + modelView[12],
                               modelView[1] * p_x + modelView[5] * p_y + modelView[13],
                               modelView[2] * p_x + modelView[6] * p_y + modelView[14],
                               modelView[3] * p_x + modelView[7] * p_y + modelView[15]};
        double clip[4];
        for (int row = 0; row < 4; ++row)
        {
            clip[row] = projection[row] * eye[0] + projection[4 + row] * eye[1] + projection[8 + row] * eye[2] +
                        projection[12 + row] * eye[3];
        }
        affine = affine && clip[3] == 1.0;
        return Point{viewport[0] + (clip[0] + 1.0) * viewport[2] / 2.0,
                     viewport[1] + (clip[1] + 1.0) * viewport[3] / 2.0};
    };
    const Point corner = toWindow(0, 0);
    const Point right = toWindow(p_width, 0);
    const Point down = toWindow(0, p_height);
    return affine && NearlyEqual(corner.x, std::round(corner.x)) && NearlyEqual(corner.y, std::round(corner.y)) &&
           NearlyEqual(right.x - corner.x, p_width) && NearlyEqual(right.y, corner.y) &&
           NearlyEqual(down.x, corner.x) && NearlyEqual(std::abs(down.y - corner.y), p_height);
}
}

Image::Image()
    : m_red(255), m_green(255), m_blue(255), m_alpha(255), m_width(0), m_height(0), m_pTexture(nullptr),
      m_textured(false), m_displayList(0), m_sharedList(false), m_entry{this, g_imageList, nullptr}
{
    if (g_imageList)
    {
        g_imageList->m_pPrev = &m_entry;
    }
    g_imageList = &m_entry;
}

Image::~Image()
{
    SetName(nullptr);
    if (m_entry.m_pNext)
    {
        m_entry.m_pNext->m_pPrev = m_entry.m_pPrev;
    }
    if (m_entry.m_pPrev)
    {
        m_entry.m_pPrev->m_pNext = m_entry.m_pNext;
    }
    else if (g_imageList == &m_entry)
    {
        g_imageList = m_entry.m_pNext;
    }
    Unload();
}

void Image::SetName(const char* p_file)
{
    if (!p_file)
    {
        m_fileName.reset();
    }
    else if (m_pTexture && m_pTexture->m_fileName && *m_pTexture->m_fileName == p_file)
    {
        m_fileName = m_pTexture->m_fileName;
    }
    else
    {
        m_fileName = std::make_shared<const std::string>(p_file);
    }
}

bool Image::Reset()
{
    SetColor(255, 255, 255, 255);
    m_width = DEFAULT_SIZE;
    m_height = DEFAULT_SIZE;
    m_pTexture = nullptr;
    m_textured = false;
    SetName(nullptr);
    BuildList();
    return true;
}

bool Image::Load(const char* p_file)
{
    return LoadColored(255, 255, 255, 255, p_file);
}

bool Image::LoadColored(uint8_t p_red, uint8_t p_green, uint8_t p_blue, uint8_t p_alpha, const char* p_file)
{
    SetColor(p_red, p_green, p_blue, p_alpha);
    // Without a file or a texture cache there is no texture to take the size
    // from: the image is an empty quad that draws nothing.
    m_pTexture = (p_file && g_textureList) ? g_textureList->Get(p_file) : nullptr;
    m_textured = p_file != nullptr;
    SetName(p_file);
    m_width = m_pTexture ? m_pTexture->m_width : 0;
    m_height = m_pTexture ? m_pTexture->m_height : 0;
    BuildList();
    return true;
}

bool Image::Unload()
{
    m_pTexture = nullptr;
    m_textured = false;
    DeleteList();
    return true;
}

void Image::SetSize(int p_width, int p_height)
{
    m_width = p_width;
    m_height = p_height;
    BuildList();
}

void Image::SetWidth(int p_width)
{
    SetSize(p_width, m_height);
}

void Image::SetHeight(int p_height)
{
    SetSize(m_width, p_height);
}

void Image::RestoreSize()
{
    if (m_pTexture)
    {
        SetSize(m_pTexture->m_width, m_pTexture->m_height);
    }
}

void Image::SetColor(uint8_t p_red, uint8_t p_green, uint8_t p_blue, uint8_t p_alpha)
{
    m_red = p_red;
    m_green = p_green;
    m_blue = p_blue;
    m_alpha = p_alpha;
}

void Image::DeleteList()
{
    if (m_displayList != 0)
    {
        if (m_sharedList)
        {
            if (g_textureList)
            {
                g_textureList->GiveBackQuadList(m_displayList);
            }
        }
        else if (GLState::IsAlive())
        {
            glDeleteLists(m_displayList, 1);
        }
    }
    m_displayList = 0;
    m_sharedList = false;
}

void Image::BuildList()
{
    DeleteList();
    if (!GLState::IsAlive())
    {
        return;
    }
    // Images of one texture and size share the texture list's quad; without
    // a texture list the image compiles a list of its own.
    if (g_textureList)
    {
        m_displayList = g_textureList->TakeQuadList(m_pTexture, m_width, m_height);
        m_sharedList = m_displayList != 0;
        return;
    }
    m_displayList = glGenLists(1);
    if (m_displayList == 0)
    {
        return;
    }
    glNewList(m_displayList, GL_COMPILE);
    TextureList::DrawQuad(m_pTexture, m_width, m_height);
    glEndList();
}

void Image::DrawList(bool p_blend, float p_alphaThreshold)
{
    // Fully opaque texels under an opaque tint reach the framebuffer with
    // alpha 1: the alpha test passes them all and the blend leaves them as
    // they are. Skipping both gives the same pixels for far less work in a
    // software renderer (a shop's background and panels are most of its frame).
    const bool opaque = m_alpha == 255 && (m_pTexture == nullptr || m_pTexture->m_opaque);
    if (!opaque && p_blend)
    {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    else if (!opaque)
    {
        glEnable(GL_ALPHA_TEST);
        glAlphaFunc(GL_GREATER, p_alphaThreshold);
    }
    glColor4ub(m_red, m_green, m_blue, m_alpha);
    if (IsUntintedTexture() && !IsCompilingList() && MapsUnitsToPixels(m_width, m_height))
    {
        DrawTexelForPixel();
    }
    else
    {
        glCallList(m_displayList);
    }
    if (!opaque && p_blend)
    {
        glBlendFunc(GL_ONE, GL_ZERO);
        glDisable(GL_BLEND);
    }
    else if (!opaque)
    {
        glDisable(GL_ALPHA_TEST);
    }
}

bool Image::IsUntintedTexture() const
{
    return m_pTexture != nullptr && m_pTexture->m_textureName != 0 && m_width == m_pTexture->m_width &&
           m_height == m_pTexture->m_height && m_red == 255 && m_green == 255 && m_blue == 255 && m_alpha == 255;
}

void Image::DrawTexelForPixel()
{
    // Each pixel takes exactly one texel, which an opaque white tint leaves as
    // it is: the nearest texel and the texel itself give the colour and alpha
    // the filter and the tint would, for a fraction of a software renderer's
    // work. The alpha test or the blend, where there is one, stays.
    GLint environment = GL_MODULATE;
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &environment);
    glBindTexture(GL_TEXTURE_2D, m_pTexture->m_textureName);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glCallList(m_displayList);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, environment);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

bool Image::Draw(bool p_blend)
{
    if (m_displayList != 0 && GLState::IsAlive())
    {
        DrawList(p_blend, DRAW_ALPHA_THRESHOLD);
    }
    return true;
}

bool Image::DrawAt(double p_x, double p_y, double p_angle, bool p_blend)
{
    if (m_displayList != 0 && GLState::IsAlive())
    {
        glPushMatrix();
        glTranslated(p_x, p_y, 0);
        glRotated(p_angle, 0, 0, 1);
        DrawList(p_blend, DRAW_AT_ALPHA_THRESHOLD);
        glPopMatrix();
    }
    return true;
}

void Image::DeleteAllLists()
{
    for (ListEntry* entry = g_imageList; entry; entry = entry->m_pNext)
    {
        entry->m_pImage->DeleteList();
    }
}

void Image::ReloadAll()
{
    for (ListEntry* entry = g_imageList; entry; entry = entry->m_pNext)
    {
        Image* image = entry->m_pImage;
        if (image->m_textured && image->m_fileName && g_textureList)
        {
            image->m_pTexture = g_textureList->Get(image->m_fileName->c_str());
        }
        image->BuildList();
    }
}

void Image::ForgetAllTextures()
{
    for (ListEntry* entry = g_imageList; entry; entry = entry->m_pNext)
    {
        entry->m_pImage->m_pTexture = nullptr;
    }
}

void DeleteAllImageLists()
{
    Image::DeleteAllLists();
}

void ReloadAllImages()
{
    Image::ReloadAll();
}
