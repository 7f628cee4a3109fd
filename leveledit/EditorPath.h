#pragma once
#include <wx/bitmap.h>
#include <wx/filedlg.h>
#include <wx/image.h>
#include <wx/string.h>

#include <string>

// The editor's bridge between its texts and the bytes in files and folder
// names. Level and enemy files store 8-bit texts; every byte becomes one
// character and back (Latin-1), so any stored name survives an Open and a
// Save. Paths keep the backslashes they were written with and reach the disk
// only through the project's case-insensitive path resolver.
class EditorPath
{
public:
    // Bytes and texts
    static wxString FromBytes(const std::string& p_bytes);
    // Characters above 255 cannot be stored and become '?'.
    static std::string ToBytes(const wxString& p_text);

    // Paths
    // The real path of p_path: each component matched ignoring case.
    static wxString Resolve(const wxString& p_path);
    static bool FileExists(const wxString& p_path);
    static bool DirExists(const wxString& p_path);
    // p_name inside p_folder, written the one way every path the editor
    // shows is written: forward slashes, also for the backslashes a data
    // file's name brings along.
    static wxString Join(const wxString& p_folder, const wxString& p_name);
    // The text after the last backslash or forward slash (all of it when there is none).
    static wxString FileName(const wxString& p_path);
    // The file names in p_folder matching p_pattern ("*.nme") ignoring case, sorted by name.
    static wxArrayString List(const wxString& p_folder, const wxString& p_pattern);

    // The file chosen in a file dialog that ended with OK, as bytes. The GTK
    // dialog knows its folder and name before it knows the joined path.
    static wxString ChosenPath(const wxFileDialog& p_dialog);
    // The file chosen in a save dialog that ended with OK, with "." +
    // p_extension added to a name typed without an extension, as the
    // system's own dialog adds its filter's. A name completed so is asked
    // about before an existing file of that name is replaced (the dialog
    // asked only about the name as typed); empty when the answer is No.
    static wxString SavePath(const wxFileDialog& p_dialog, const wxString& p_extension);
    // The absolute working folder, as bytes.
    static wxString WorkingFolder();

    // Pictures: Windows bitmaps, and icons (p_type wxBITMAP_TYPE_ICO) made of
    // them, the only kinds the editor reads. The headers are checked as the
    // game checks a bitmap's (formats/BitmapHeader) before the toolkit
    // decodes anything, so a file that declares a picture larger than the
    // game takes, or more rows than it holds, costs nothing. Quiet: a failure
    // is the false result, with the reason in p_whyNot for the caller to log.
    static bool LoadImage(const wxString& p_path, wxBitmapType p_type, wxImage& p_image, wxString& p_whyNot);
    static bool LoadBitmap(const wxString& p_path, wxBitmap& p_bitmap, wxString& p_whyNot);
    // The first part of p_relative (folders, then the file) that names
    // nothing inside p_folder, as p_relative writes it; empty when every part
    // is there.
    static wxString FirstMissing(const wxString& p_folder, const wxString& p_relative);
};
