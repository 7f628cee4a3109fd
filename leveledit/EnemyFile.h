#pragma once
#include <wx/bitmap.h>
#include <wx/string.h>

// What the editor needs of an enemy file: its own name ("air003.nme") and
// the picture named by its first field, the enemy's image path relative to
// the data folder. The whole record is read (through EnemyRecord); nothing
// else of it is used.
class EnemyFile
{
public:
    // Loading
    // Loads p_path when it is not empty.
    explicit EnemyFile(const wxString& p_path = wxString());
    // False (logged) when the file cannot be opened; a picture that cannot
    // be loaded is logged and leaves the bitmap invalid.
    bool Load(const wxString& p_path);

    // What was read
    // The path is set only by a load that could open the file.
    bool IsOk() const;
    const wxString& GetName() const;
    const wxString& GetImagePath() const;
    const wxBitmap& GetBitmap() const;

private:
    wxString m_path;
    wxString m_name;
    wxString m_imagePath;
    wxBitmap m_bitmap;
};
