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
    // be loaded leaves the bitmap invalid and is logged with the enemy file,
    // and what is missing or why it does not load.
    bool Load(const wxString& p_path);

    // What was read
    // The path is set only by a load that could open the file.
    bool IsOk() const;
    const wxString& GetName() const;
    const wxString& GetImagePath() const;
    const wxBitmap& GetBitmap() const;

private:
    // Logs why the picture is not there, or p_failure ("path: reason") when
    // it is there but does not load.
    void LogMissingPicture(const wxString& p_dataFolder, const wxString& p_failure) const;

    wxString m_path;
    wxString m_name;
    wxString m_imagePath;
    wxBitmap m_bitmap;
};
