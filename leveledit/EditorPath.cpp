/*
 * Converts between the editor's texts and the raw bytes of file names and file contents, one
 * character per byte. File checks and listings go through the project's path resolver and
 * directory lister. Pictures are read whole and checked by BitmapHeader before wxImage decodes
 * them from memory. The file-dialog helpers turn a dialog's choice back into that byte form and
 * add an extension to a save name typed without one.
 */
#include "leveledit/EditorPath.h"

#include "formats/BitmapHeader.h"
#include "formats/DirectoryList.h"
#include "formats/PathResolver.h"

#include <wx/arrstr.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/mstream.h>

#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

wxString EditorPath::FromBytes(const std::string& p_bytes)
{
    wxString text;
    text.reserve(p_bytes.size());
    // Each byte becomes the code point of the same value: byte 0xE9 gives U+00E9, and ToBytes
    // turns that back into 0xE9.
    for (char c : p_bytes)
        text += wxUniChar(static_cast<unsigned int>(static_cast<unsigned char>(c)));
    return text;
}

std::string EditorPath::ToBytes(const wxString& p_text)
{
    std::string bytes;
    bytes.reserve(p_text.length());
    for (wxUniChar c : p_text)
    {
        const wxUint32 value = c.GetValue();
        bytes += value <= 0xFF ? static_cast<char>(value) : '?';
    }
    return bytes;
}

wxString EditorPath::Join(const wxString& p_folder, const wxString& p_name)
{
    wxString name = p_name;
    // Only the name's backslashes are turned: Join("/data", "Art\\x.bmp") gives "/data/Art/x.bmp",
    // and the folder is used as written.
    name.Replace("\\", "/");
    return p_folder + "/" + name;
}

wxString EditorPath::Resolve(const wxString& p_path)
{
    return FromBytes(PathResolver::Resolve(ToBytes(p_path).c_str()));
}

bool EditorPath::FileExists(const wxString& p_path)
{
    struct stat info;
    // An empty resolved path counts as absent; otherwise stat must succeed and find a regular
    // file.
    const std::string real = PathResolver::Resolve(ToBytes(p_path).c_str());
    return !real.empty() && ::stat(real.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool EditorPath::DirExists(const wxString& p_path)
{
    struct stat info;
    const std::string real = PathResolver::Resolve(ToBytes(p_path).c_str());
    return !real.empty() && ::stat(real.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

wxString EditorPath::FileName(const wxString& p_path)
{
    const size_t slash = p_path.find_last_of("\\/");
    // Example: "Art\\ships\\raider.bmp" gives "raider.bmp", and "raider.bmp" on its own comes back
    // whole.
    return slash == wxString::npos ? p_path : p_path.substr(slash + 1);
}

wxArrayString EditorPath::List(const wxString& p_folder, const wxString& p_pattern)
{
    wxArrayString names;
    for (const std::string& name : DirectoryList::Find(ToBytes(Join(p_folder, p_pattern)).c_str()))
        names.Add(FromBytes(name));
    return names;
}

bool EditorPath::LoadImage(const wxString& p_path, wxBitmapType p_type, wxImage& p_image, wxString& p_whyNot)
{
    const bool icon = p_type == wxBITMAP_TYPE_ICO;
    std::vector<uint8_t> bytes;
    std::string reason;
    BitmapHeader header;
    // The file is read into memory once. ReadIcon checks an icon and header.Read checks a bitmap,
    // and the same bytes are decoded below, so the file is never opened a second time.
    if (!BitmapHeader::ReadFile(ToBytes(p_path).c_str(), bytes, reason) ||
        (icon ? !BitmapHeader::ReadIcon(bytes.data(), bytes.size(), reason)
              : !header.Read(bytes.data(), bytes.size(), reason)))
    {
        p_whyNot = FromBytes(reason);
        return false;
    }
    // The library's own complaints are not for the user: the callers log
    // the editor's message and this reason instead.
    wxLogNull quiet;
    // quiet keeps wx logging silent until the function returns; the stream decodes the bytes
    // already checked, and a decode failure still returns false with its own reason.
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    if (!p_image.LoadFile(stream, icon ? wxBITMAP_TYPE_ICO : wxBITMAP_TYPE_BMP) || !p_image.IsOk())
    {
        p_whyNot = "cannot be decoded";
        return false;
    }
    return true;
}

bool EditorPath::LoadBitmap(const wxString& p_path, wxBitmap& p_bitmap, wxString& p_whyNot)
{
    wxImage image;
    if (!LoadImage(p_path, wxBITMAP_TYPE_BMP, image, p_whyNot))
        return false;
    p_bitmap = wxBitmap(image);
    if (!p_bitmap.IsOk())
        p_whyNot = "cannot be made a bitmap of the display";
    return p_bitmap.IsOk();
}

wxString EditorPath::FirstMissing(const wxString& p_folder, const wxString& p_relative)
{
    size_t end = 0;
    // Example: for "Art\\ships\\raider.bmp" the parts tried are "Art", then "Art\\ships", then the
    // whole path. Because each search starts one past the last separator, the first part is never
    // empty, even when the path begins with a separator.
    while (end < p_relative.length())
    {
        end = p_relative.find_first_of("\\/", end + 1);
        if (end == wxString::npos)
            end = p_relative.length();
        const wxString part = p_relative.substr(0, end);
        if (!PathResolver::IsTaken(ToBytes(Join(p_folder, part)).c_str()))
            return part;
    }
    return wxString();
}

wxString EditorPath::ChosenPath(const wxFileDialog& p_dialog)
{
    wxString path = p_dialog.GetPath();
    if (path.empty() && !p_dialog.GetFilename().empty())
        path = p_dialog.GetDirectory() + "/" + p_dialog.GetFilename();
    // Back to the bytes the file system holds, one character per byte.
    const wxCharBuffer bytes = path.fn_str();
    // fn_str converts the path to the file-name encoding; when that conversion gives no data, the
    // text is kept as it is.
    return bytes.data() != nullptr ? FromBytes(std::string(bytes.data(), bytes.length())) : path;
}

wxString EditorPath::SavePath(const wxFileDialog& p_dialog, const wxString& p_extension)
{
    wxString path = ChosenPath(p_dialog);
    // A name with a dot anywhere is kept as typed: "map.v2" gets no extension, while "level1"
    // becomes "level1.lvl" and is checked for an existing file.
    if (path.empty() || FileName(path).find('.') != wxString::npos)
        return path;
    path += "." + p_extension;
    if (FileExists(path) && wxMessageBox(FileName(path) + " already exists.\nDo you want to replace it?", "Save As",
                                         wxYES_NO | wxICON_QUESTION) != wxYES)
        return wxString();
    return path;
}

wxString EditorPath::WorkingFolder()
{
    std::vector<char> buffer(4096);
    // getcwd fails with ERANGE when the buffer is too small, so the buffer doubles from 4096 to
    // 8192 and on until the path fits; any other error gives an empty text.
    while (::getcwd(buffer.data(), buffer.size()) == nullptr)
    {
        if (errno != ERANGE)
            return wxString();
        buffer.resize(buffer.size() * 2);
    }
    return FromBytes(buffer.data());
}
