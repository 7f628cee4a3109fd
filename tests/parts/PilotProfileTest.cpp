/*
 * Tests how PilotProfile saves and loads a pilot's file. The fixture writes one hull, engine,
 * shield and weapon and installs the catalogue before each test. Profile files are laid out by
 * ProfileBytes, Entry and Join so the exact bytes can be compared. The cases cover a new pilot's
 * defaults, an 80-byte save, a full round trip with cargo, the spare text, merging and dropping of
 * cargo entries, clamped quantities, every truncation of a file, random bytes, missing names and
 * folders, and failed saves. A failed save must leave the old file unchanged and report the file
 * and the system's reason.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

#include "formats/DataErrors.h"
#include "parts/PartFixtures.h"
#include "support/FileSizeLimit.h"
#include "world/ships/CargoList.h"
#include "world/parts/Part.h"
#include "world/ships/PartCatalog.h"
#include "world/ships/PilotProfile.h"

namespace
{
// A working folder with a catalogue that knows the new pilot's parts.
class PilotProfileTest : public CatalogFolder
{
protected:
    // The parts are written before InstallCatalog because the catalogue reads only the files
    // present when it is built.
    void SetUp() override
    {
        CatalogFolder::SetUp();
        PutHull(0, "Cargo Hull");
        PutEngine(0, "Cargo Thrusters");
        PutShield(0, "Tin-foil Plating");
        PutWeapon(0, "Machine Gun");
        InstallCatalog();
    }

    // A profile file: the fields before the cargo, then the cargo bytes.
    static Bytes ProfileBytes(const std::string& p_spare, const Bytes& p_cargo)
    {
        // Money is 4 bytes (0x2710 = 10000), followed by four 2-byte counts 1, 2, 3 and 4; the
        // last of these is bombs.
        Bytes bytes = {0x10, 0x27, 0, 0, 1, 0, 2, 0, 3, 0, 4, 0};
        auto text = [&bytes](const std::string& p_text) {
            bytes.push_back(static_cast<unsigned char>(p_text.size()));
            bytes.insert(bytes.end(), p_text.begin(), p_text.end());
        };
        // The texts are name, portrait, mission, hull and engine, then the spare text, then the
        // shield and four weapon slots.
        for (const char* field : {"Ace", "Portraits\\ace.bmp", "m2", "Cargo Hull", "Cargo Thrusters"})
            text(field);
        text(p_spare);
        for (const char* field : {"Tin-foil Plating", "Laser", "", "BFG", ""})
            text(field);
        bytes.insert(bytes.end(), p_cargo.begin(), p_cargo.end());
        return bytes;
    }

    // A cargo entry's bytes.
    static Bytes Entry(uint16_t p_quantity, uint8_t p_kind, const std::string& p_name)
    {
        // An entry is a little-endian 2-byte quantity, a kind byte, a name-length byte and the
        // name's characters.
        Bytes bytes = {static_cast<unsigned char>(p_quantity), static_cast<unsigned char>(p_quantity >> 8), p_kind,
                       static_cast<unsigned char>(p_name.size())};
        bytes.insert(bytes.end(), p_name.begin(), p_name.end());
        return bytes;
    }

    static Bytes Join(std::initializer_list<Bytes> p_parts)
    {
        Bytes joined;
        for (const Bytes& part : p_parts)
            joined.insert(joined.end(), part.begin(), part.end());
        return joined;
    }
};

TEST_F(PilotProfileTest, ANewPilotHasTheDefaultsAndSavesToEightyBytes)
{
    PilotProfile profile("pilot.sav");
    EXPECT_STREQ(profile.GetHull(), "Cargo Hull");
    EXPECT_STREQ(profile.GetEngine(), "Cargo Thrusters");
    EXPECT_STREQ(profile.GetShield(), "Tin-foil Plating");
    EXPECT_STREQ(profile.GetWeapon(0), "Machine Gun");
    EXPECT_STREQ(profile.GetWeapon(3), "");
    EXPECT_EQ(profile.GetBullets(), 500);
    EXPECT_EQ(profile.GetMoney(), 0);
    EXPECT_STREQ(profile.GetMission(), "");

    profile.SetPilotName("Ace");
    // With no cargo list, the save ends with a zero cargo count.
    ASSERT_TRUE(profile.Save(nullptr));
    // The 12 bytes are money 0, bullets 500 (0x01F4 stored low byte first) and three zero counts.
    // Then come the name "Ace", an empty portrait and an empty mission.
    Bytes expected = {0, 0, 0, 0, 0xF4, 0x01, 0, 0, 0, 0, 0, 0, 3, 'A', 'c', 'e', 0, 0};
    for (const std::string text : {"Cargo Hull", "Cargo Thrusters", "", "Tin-foil Plating", "Machine Gun"})
    {
        expected.push_back(static_cast<unsigned char>(text.size()));
        expected.insert(expected.end(), text.begin(), text.end());
    }
    // Three empty weapon slots and a 2-byte cargo count of zero, bringing the total to 18 + 57 + 5
    // = 80 bytes.
    expected.insert(expected.end(), {0, 0, 0, 0, 0});
    ASSERT_EQ(expected.size(), 80u);
    EXPECT_EQ(Get("pilot.sav"), expected);
}

TEST_F(PilotProfileTest, EveryFieldAndTheCargoSurviveASaveAndALoad)
{
    // The Saves folder is created only after the profile is made, so the constructor does not need
    // it.
    PilotProfile saved("Saves\\Ace0.sav");
    std::filesystem::create_directories("Saves");
    saved.SetMoney(-12345);
    // 65535 is the largest value a 2-byte field holds.
    saved.SetBullets(65535);
    saved.SetEnergy(2);
    saved.SetMissiles(3);
    saved.SetBombs(4);
    saved.SetPilotName("Ace");
    saved.SetPortrait("Portraits\\ace.bmp");
    saved.SetMission("Second Strike");
    saved.SetHull("Cargo Hull");
    saved.SetEngine("");
    saved.SetShield("Tin-foil Plating");
    const char* const weapons[] = {"Laser", "", "Missile", "Machine Gun"};
    for (int slot = 0; slot < PilotProfile::WEAPON_SLOTS; ++slot)
        saved.SetWeapon(slot, weapons[slot]);
    CargoList cargo;
    cargo.Add("BFG", Part::WEAPON, 1);
    cargo.Add("Cargo Thrusters", Part::ENGINE, 4);
    ASSERT_TRUE(saved.Save(&cargo));

    // The path differs in case from the saved one and must still find the file.
    PilotProfile loaded("saves\\ACE0.SAV");
    CargoList loadedCargo;
    // Load replaces the list's contents with the file's cargo, so this Laser must be gone
    // afterwards.
    loadedCargo.Add("Laser", Part::WEAPON, 9); // replaced by the file's cargo
    ASSERT_TRUE(loaded.Load(&loadedCargo));
    EXPECT_FALSE(loaded.WasShort());
    EXPECT_EQ(loaded.GetMoney(), -12345);
    EXPECT_EQ(loaded.GetBullets(), 65535);
    EXPECT_EQ(loaded.GetEnergy(), 2);
    EXPECT_EQ(loaded.GetMissiles(), 3);
    EXPECT_EQ(loaded.GetBombs(), 4);
    EXPECT_STREQ(loaded.GetPilotName(), "Ace");
    EXPECT_STREQ(loaded.GetPortrait(), "Portraits\\ace.bmp");
    EXPECT_STREQ(loaded.GetMission(), "Second Strike");
    EXPECT_STREQ(loaded.GetHull(), "Cargo Hull");
    EXPECT_STREQ(loaded.GetEngine(), "");
    EXPECT_STREQ(loaded.GetShield(), "Tin-foil Plating");
    for (int slot = 0; slot < PilotProfile::WEAPON_SLOTS; ++slot)
        EXPECT_STREQ(loaded.GetWeapon(slot), weapons[slot]) << slot;
    EXPECT_EQ(loadedCargo.Size(), 2);
    EXPECT_EQ(loadedCargo.Count("BFG", Part::WEAPON), 1);
    EXPECT_EQ(loadedCargo.Count("Cargo Thrusters", Part::ENGINE), 4);
    EXPECT_EQ(loadedCargo.Count("Laser", Part::WEAPON), 0);
}

TEST_F(PilotProfileTest, TheSpareTextIsKeptInMemoryButAlwaysWrittenEmpty)
{
    // The cargo bytes {0, 0} are a zero count.
    Put("old.sav", ProfileBytes("kept", {0, 0}));
    PilotProfile profile("old.sav");
    ASSERT_TRUE(profile.Load(nullptr));
    EXPECT_STREQ(profile.GetSpare(), "kept");
    EXPECT_EQ(profile.GetBombs(), 4);
    ASSERT_TRUE(profile.Save(nullptr));
    EXPECT_STREQ(profile.GetSpare(), "kept");
    // Only the spare text changes between the file and its rewrite; every other byte comes back
    // the same.
    EXPECT_EQ(Get("old.sav"), ProfileBytes("", {0, 0}));
}

TEST_F(PilotProfileTest, CargoEntriesMergeByNameAndBadKindsAreDropped)
{
    // The count says 5 entries. The two weapon Lasers merge to 2 + 3 = 5, the entries with kinds 9
    // and 200 are dropped, and the hull entry is kept.
    Put("pilot.sav", ProfileBytes("", Join({{5, 0},
                                            Entry(2, Part::WEAPON, "Laser"),
                                            Entry(3, Part::WEAPON, "Laser"),
                                            Entry(40, 9, "Laser"),
                                            Entry(1, 200, "Cargo Hull"),
                                            Entry(1, Part::HULL, "Cargo Hull")})));
    PilotProfile profile("pilot.sav");
    CargoList cargo;
    ASSERT_TRUE(profile.Load(&cargo));
    EXPECT_FALSE(profile.WasShort());
    EXPECT_EQ(cargo.Size(), 2);
    EXPECT_EQ(cargo.Count("Laser", Part::WEAPON), 5);
    EXPECT_EQ(cargo.Count("Cargo Hull", Part::HULL), 1);

    // Without a list the same profile fields come from the same file.
    PilotProfile plain("pilot.sav");
    // Passing no list skips the cargo but reads every other field the same way.
    ASSERT_TRUE(plain.Load(nullptr));
    EXPECT_STREQ(plain.GetPilotName(), "Ace");
    EXPECT_STREQ(plain.GetWeapon(2), "BFG");
    EXPECT_EQ(plain.GetMoney(), 10000);
}

TEST_F(PilotProfileTest, QuantitiesBeyondTheFieldAreWrittenAsItsLargestValue)
{
    CargoList cargo;
    cargo.Add("Laser", Part::WEAPON, 65535);
    // The list holds more than 65535 Lasers, and the save stores 65535.
    cargo.Add("Laser", Part::WEAPON, 10);
    cargo.Add("BFG", Part::WEAPON, 65535);
    PilotProfile profile("pilot.sav");
    ASSERT_TRUE(profile.Save(&cargo));

    CargoList loaded;
    ASSERT_TRUE(profile.Load(&loaded));
    EXPECT_EQ(loaded.Count("Laser", Part::WEAPON), 65535);
    EXPECT_EQ(loaded.Count("BFG", Part::WEAPON), 65535);
}

TEST_F(PilotProfileTest, ATruncatedProfileLoadsWhatItHoldsAndSaysItWasShort)
{
    const Bytes whole = ProfileBytes("", Join({{1, 0}, Entry(2, Part::WEAPON, "Laser")}));
    // The name's length byte lies at offset 12 and its three characters at 13 to 15.
    const size_t afterName = 12 + 4; // counts, then "Ace"
    for (size_t length = 0; length <= whole.size(); ++length)
    {
        Put("cut.sav", Bytes(whole.begin(), whole.begin() + length));
        PilotProfile profile("cut.sav");
        CargoList cargo;
        // This entry must vanish for every length, even an empty file, because any load that finds
        // the file replaces the list.
        cargo.Add("BFG", Part::WEAPON, 1);
        ASSERT_TRUE(profile.Load(&cargo)) << length;
        EXPECT_EQ(profile.WasShort(), length < whole.size()) << length;
        // Whole fields before the cut are read as they stand.
        if (length >= 4)
        {
            EXPECT_EQ(profile.GetMoney(), 10000) << length;
        }
        EXPECT_EQ(profile.GetBombs(), length >= 11 ? 4 : 0) << length; // its high byte is 0
        // A text cut short keeps the characters the file still had.
        const size_t nameChars = length > afterName - 3 ? std::min<size_t>(length - (afterName - 3), 3) : 0;
        EXPECT_EQ(profile.GetPilotName(), std::string("Ace", nameChars)) << length;
        // The one entry loads only when it is whole.
        EXPECT_EQ(cargo.Count("Laser", Part::WEAPON), length == whole.size() ? 2 : 0) << length;
        EXPECT_EQ(cargo.Count("BFG", Part::WEAPON), 0) << length;
    }
}

TEST_F(PilotProfileTest, GarbageFilesLoadWithoutHarm)
{
    // The fixed seed gives the same 200 files, of 0 to 599 bytes, on every run.
    std::mt19937 random(20261214);
    for (int round = 0; round < 200; ++round)
    {
        Bytes bytes(random() % 600);
        for (unsigned char& byte : bytes)
            byte = static_cast<unsigned char>(random());
        Put("junk.sav", bytes);
        PilotProfile profile("junk.sav");
        CargoList cargo;
        // The file always exists, so Load reports success whatever its bytes.
        EXPECT_TRUE(profile.Load(&cargo));
        EXPECT_LE(cargo.Size(), 4); // only the catalogue's parts can come in
    }
}

TEST_F(PilotProfileTest, WithoutAFileNothingChanges)
{
    CargoList cargo;
    cargo.Add("Laser", Part::WEAPON, 1);

    PilotProfile missing("nobody.sav");
    missing.SetMoney(77);
    EXPECT_FALSE(missing.Load(&cargo));
    // A failed load leaves the fields set before it untouched.
    EXPECT_EQ(missing.GetMoney(), 77);
    EXPECT_EQ(cargo.Count("Laser", Part::WEAPON), 1);

    PilotProfile nameless(nullptr);
    EXPECT_FALSE(nameless.Load(&cargo));
    EXPECT_FALSE(nameless.Save(&cargo));
    nameless.SetFileName("");
    EXPECT_FALSE(nameless.Save(nullptr));
    nameless.SetFileName("named.sav");
    // A null name is ignored and the earlier name stays.
    nameless.SetFileName(nullptr);
    EXPECT_STREQ(nameless.GetFileName(), "named.sav");

    PilotProfile homeless("no folder\\pilot.sav");
    EXPECT_FALSE(homeless.Save(nullptr));
    // A save into a missing folder does not create that folder.
    EXPECT_FALSE(std::filesystem::exists("no folder"));
    EXPECT_EQ(cargo.Count("Laser", Part::WEAPON), 1);
}

TEST_F(PilotProfileTest, ASaveThatCannotBeWrittenWholeKeepsTheOldPilot)
{
    const Bytes old = ProfileBytes("", {0, 0});
    Put("pilot.sav", old);
    PilotProfile profile("pilot.sav");
    // A 200-character name makes the save larger than the 64-byte limit below.
    profile.SetPilotName(std::string(200, 'n').c_str());
    {
        FileSizeLimit limit(64);
        EXPECT_FALSE(profile.Save(nullptr));
    }
    EXPECT_EQ(Get("pilot.sav"), old);
    // The only entries are "GOB" and the pilot file, so the failed save left no temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 2); // GOB and the pilot
}

// A save that fails names the file and the system's reason on the data-error
// channel: a full disk (here a file-size limit) and a missing folder each say
// which, where the player's box says only that the pilot was not saved.
TEST_F(PilotProfileTest, AFailedSaveIsToldWithTheFileAndTheReason)
{
    Put("Saves/Viper0.sav", ProfileBytes("", {0, 0}));
    const struct
    {
        const char* m_file;
        rlim_t m_limit;
        const char* m_told;
    } cases[] = {
        {"Saves\\Viper0.sav", 64, "Saves\\Viper0.sav: not saved: File too large"},
        {"Gone\\Viper0.sav", RLIM_INFINITY, "Gone\\Viper0.sav: not saved: No such file or directory"},
    };
    for (const auto& c : cases)
    {
        // Clearing first makes the error lines of each case stand alone.
        DataErrors::Clear();
        PilotProfile profile(c.m_file);
        profile.SetPilotName(std::string(200, 'n').c_str());
        {
            FileSizeLimit limit(c.m_limit);
            EXPECT_FALSE(profile.Save(nullptr)) << c.m_file;
        }
        EXPECT_EQ(DataErrors::GetLines(), std::vector<std::string>{c.m_told});
    }
    DataErrors::Clear();
}

// Folder permissions do not bind the superuser: while it lives, a test run
// as root acts as an ordinary user.
class Unprivileged
{
public:
    static constexpr uid_t NOBODY = 65534;

    // The privileges are dropped only when running as root with an effective user id of 0.
    Unprivileged() : m_wasRoot(geteuid() == 0)
    {
        if (m_wasRoot)
            m_dropped = seteuid(NOBODY) == 0;
    }
    ~Unprivileged()
    {
        if (m_dropped)
            static_cast<void>(seteuid(0));
    }
    // The test can go on when it was not root to begin with or when the drop succeeded.
    bool Ready() const { return !m_wasRoot || m_dropped; }

private:
    bool m_wasRoot;
    bool m_dropped = false;
};

TEST_F(PilotProfileTest, ASaveIntoAFolderThatCannotBeWrittenKeepsTheOldPilot)
{
    namespace fs = std::filesystem;
    const Bytes old = ProfileBytes("", {0, 0});
    Put("Saves/pilot.sav", old);
    // Anyone may enter the folders; nobody may write into "Saves".
    const fs::perms enter = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                            fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
    // Only the owner may write in the scratch folder, and the owner is not the dropped user.
    fs::permissions(m_folder, enter | fs::perms::owner_write);
    fs::permissions("Saves", enter);

    PilotProfile profile("Saves\\pilot.sav");
    profile.SetMoney(1);
    bool saved = false;
    {
        // The scope ends before permissions are restored, so root is back and can change them.
        const Unprivileged user;
        if (!user.Ready())
            GTEST_SKIP() << "cannot act as an ordinary user";
        saved = profile.Save(nullptr);
    }
    // Full owner rights are restored so the file can be read below and the folder removed at
    // teardown.
    fs::permissions("Saves", fs::perms::owner_all);
    EXPECT_FALSE(saved);
    EXPECT_EQ(Get("Saves/pilot.sav"), old);
    // The folder still holds only the old pilot file.
    EXPECT_EQ(std::distance(fs::directory_iterator("Saves"), {}), 1) << "a temporary file was left";
}
}
