#include "formats/EnemyRecord.h"

#include "formats/BinaryFile.h"
#include "formats/DataErrors.h"

bool EnemyRecord::Read(const char* p_path)
{
    BinaryFile file;
    if (p_path == nullptr || !file.Open(p_path, "rb"))
        return false;
    // The texts are taken up to their first zero byte.
    image = file.ReadString();
    minSpeed = file.ReadShort();
    maxSpeed = file.ReadShort();
    maxAcceleration = file.ReadShort();
    rotation = file.ReadShort();
    weapon = file.ReadString();
    health = file.ReadUnsignedInt();
    shields = file.ReadUnsignedInt();
    brain = file.ReadBool();
    faction = file.ReadBool();
    // The end of the file, not a zero, tells whether a box follows; a box
    // cut short is no box.
    const bool tenFields = !file.HadShortRead();
    if (!tenFields)
        DataErrors::Report(file.GetPath(), "the file ends inside its record; the missing fields read as 0 or empty");
    boxX = file.ReadSignedShort();
    boxY = file.ReadSignedShort();
    boxWidth = file.ReadShort();
    boxHeight = file.ReadShort();
    hasBox = tenFields && !file.HadShortRead();
    if (!hasBox)
    {
        boxX = boxY = 0;
        boxWidth = boxHeight = 0;
    }
    file.Close();
    return true;
}

bool EnemyRecord::Write(const char* p_path) const
{
    BinaryFile file;
    if (p_path == nullptr || !file.Create(p_path))
        return false;
    file.WriteString(image.c_str());
    file.WriteShort(minSpeed);
    file.WriteShort(maxSpeed);
    file.WriteShort(maxAcceleration);
    file.WriteShort(rotation);
    file.WriteString(weapon.c_str());
    file.WriteUnsignedInt(health);
    file.WriteUnsignedInt(shields);
    file.WriteBool(brain);
    file.WriteBool(faction);
    if (hasBox)
    {
        file.WriteSignedShort(boxX);
        file.WriteSignedShort(boxY);
        file.WriteShort(boxWidth);
        file.WriteShort(boxHeight);
    }
    // A failed write is remembered by the file and fails the commit.
    return file.Commit();
}
