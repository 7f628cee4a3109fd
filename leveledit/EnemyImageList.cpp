/*
 * Builds the enemy palette from a folder of enemy files. Each ".nme" file is read into an
 * EnemyFile and must sit at its own slot in the numbered series. Only when every file passes are
 * the pictures scaled into the list and the names stored in number order. Any failure logs why and
 * leaves the list and names empty, so on success image n and name n are enemy n.
 */
#include "leveledit/EnemyImageList.h"

#include "leveledit/EditorPath.h"
#include "leveledit/EnemyFile.h"

#include <wx/image.h>
#include <wx/log.h>

#include <memory>
#include <vector>

namespace
{
constexpr int PICTURE_SIZE = 64;

// The enemy number in a file name "air" + three digits + ".nme", -1 for any other name.
int NumberOf(const wxString& p_fileName)
{
    // Ten characters is "air", three digits and ".nme". Both affixes compare case-insensitively,
    // so "AIR012.NME" gives 12 and "air12.nme" gives -1.
    if (p_fileName.length() != 10 || !p_fileName.Left(3).IsSameAs("air", false) ||
        !p_fileName.Right(4).IsSameAs(".nme", false))
        return -1;
    int number = 0;
    for (size_t i = 3; i < 6; ++i)
    {
        const wxUniChar c = p_fileName[i];
        if (c < '0' || c > '9')
            return -1;
        // Builds the number digit by digit: "air007.nme" gives 0, then 0, then 7.
        number = number * 10 + static_cast<int>(c.GetValue() - '0');
    }
    return number;
}

// Logs why p_name, which opened, has no place in the series of the p_count
// files of p_folder; each line but the folder's short enough for the log
// window of a 1024-pixel screen.
void LogOutsideSeries(const wxString& p_folder, const wxString& p_name, int p_number, size_t p_count)
{
    wxLogMessage("%s", "Enemy file outside the numbered series: " + p_name);
    // The highest number a full series of p_count files can hold. With 5 files, "air009.nme" is
    // reported as leaving a gap after air004.nme.
    const int last = static_cast<int>(p_count) - 1;
    if (p_number < 0)
        wxLogMessage("%s", p_name + " is not named air, three digits and .nme.");
    else if (p_number > last)
        wxLogMessage("Its number %03d leaves a gap: with %d files the last is air%03d.nme.", p_number,
                     static_cast<int>(p_count), last);
    else
        wxLogMessage("Another file of the folder has the number %03d.", p_number);
    wxLogMessage("Levels name enemies by number: air000.nme, air001.nme, ...");
    wxLogMessage("Rename or remove it: until then no enemies are shown.");
    wxLogMessage("%s", "The folder: " + p_folder);
}
} // namespace

EnemyImageList::EnemyImageList(const wxString& p_folder) : wxImageList(PICTURE_SIZE, PICTURE_SIZE, true, 1)
{
    if (!p_folder.empty())
        LoadDirectory(p_folder);
}

const wxArrayString& EnemyImageList::GetNames() const
{
    return m_names;
}

// Empties images and names together and returns false, so every failure path can end with return
// Fail().
bool EnemyImageList::Fail()
{
    RemoveAll();
    m_names.Clear();
    return false;
}

bool EnemyImageList::LoadDirectory(const wxString& p_folder)
{
    if (!EditorPath::DirExists(p_folder))
    {
        wxLogMessage("%s", "Unable to locate directory: " + p_folder);
        return false;
    }
    const wxArrayString files = EditorPath::List(p_folder, "*.nme");
    const size_t count = files.size();
    if (count == 0)
    {
        wxLogMessage("%s", "Unable to find any enemy files in directory: " + p_folder);
        return false;
    }

    // Indexed by enemy number: the lists are sized by the count, so every
    // number must be below it and taken once.
    std::vector<std::unique_ptr<EnemyFile>> enemies(count);
    for (const wxString& name : files)
    {
        const wxString path = EditorPath::Join(p_folder, name);
        auto enemy = std::make_unique<EnemyFile>(path);
        const int number = NumberOf(name);
        // Numbers must be distinct and below count, and there are exactly count files. So if the
        // loop finishes, every slot is filled and the second loop needs no null check.
        const bool inSeries = number >= 0 && static_cast<size_t>(number) < count && enemies[number] == nullptr;
        if (!inSeries)
        {
            LogOutsideSeries(p_folder, name, number, count);
            return Fail();
        }
        // The naming check comes first, so a misnamed file is reported as outside the series even
        // when it also cannot be opened.
        if (!enemy->IsOk())
        {
            wxLogMessage("%s", "Unable to open enemy file: " + path);
            return Fail();
        }
        enemies[number] = std::move(enemy);
    }

    // A reload starts from empty so list positions start again at enemy 0.
    RemoveAll();
    m_names.Clear();
    for (const auto& enemy : enemies)
    {
        int added = -1;
        if (enemy->GetBitmap().IsOk())
        {
            wxImage picture = enemy->GetBitmap().ConvertToImage();
            // Nearest-neighbour keeps the green key exact.
            picture.Rescale(PICTURE_SIZE, PICTURE_SIZE, wxIMAGE_QUALITY_NEAREST);
            // Added at 24 bits per pixel with pure green as the mask colour. A negative index from
            // Add counts as a failure, the same as a missing picture.
            added = Add(wxBitmap(picture, 24), wxColour(0, 255, 0));
        }
        if (added < 0)
        {
            wxLogMessage("%s", "Unable to add hull '" + enemy->GetImagePath() + "' for enemy '" + enemy->GetName() +
                                   "' to Enemy List");
            wxLogMessage("Fix its picture or remove it: until then no enemies are shown.");
            return Fail();
        }
        m_names.Add(enemy->GetName());
    }
    return true;
}
