#pragma once
#include <wx/arrstr.h>
#include <wx/imaglist.h>

// The enemy palette's pictures: one 64 x 64 picture per enemy file
// "air000.nme", "air001.nme", ... of a folder, image n and name n belonging
// to enemy number n, the number levels store. Pure green is transparent.
class EnemyImageList : public wxImageList
{
public:
    // Loading
    // Loads p_folder when it is not empty.
    explicit EnemyImageList(const wxString& p_folder = wxString());
    // False (logged, list and names empty) unless every enemy file of the
    // folder is named "air" + three digits + ".nme", numbered from 0 without
    // gaps or repeats, and has a picture.
    bool LoadDirectory(const wxString& p_folder);

    // The enemy file names, in number order.
    const wxArrayString& GetNames() const;

private:
    bool Fail();

    wxArrayString m_names;
};
