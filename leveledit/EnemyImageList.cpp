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
    if (p_fileName.length() != 10 || !p_fileName.Left(3).IsSameAs("air", false) ||
        !p_fileName.Right(4).IsSameAs(".nme", false))
        return -1;
    int number = 0;
    for (size_t i = 3; i < 6; ++i)
    {
        const wxUniChar c = p_fileName[i];
        if (c < '0' || c > '9')
            return -1;
        number = number * 10 + static_cast<int>(c.GetValue() - '0');
    }
    return number;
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
        const bool inSeries = number >= 0 && static_cast<size_t>(number) < count && enemies[number] == nullptr;
        if (!enemy->IsOk() || !inSeries)
        {
            wxLogMessage("%s", "Unable to open enemy file: " + path);
            // The message names the file; a level maker also needs the rule it broke.
            if (!inSeries)
                wxLogMessage("Enemy files are numbered air000.nme, air001.nme, ... without gaps: here the last must "
                             "be air%03d.nme.",
                             static_cast<int>(count) - 1);
            return Fail();
        }
        enemies[number] = std::move(enemy);
    }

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
            added = Add(wxBitmap(picture, 24), wxColour(0, 255, 0));
        }
        if (added < 0)
        {
            wxLogMessage("%s", "Unable to add hull '" + enemy->GetImagePath() + "' for enemy '" + enemy->GetName() +
                                   "' to Enemy List");
            return Fail();
        }
        m_names.Add(enemy->GetName());
    }
    return true;
}
