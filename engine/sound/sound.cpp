/*
 * Keeps the game's loaded sounds as a doubly linked list of entries in load order, on top of one
 * AudioDevice that the object owns; a sound's number is its index in SOUND_FILES. Init opens the
 * device. Load and Play add entries only while the device reports itself open. Unload, Stop and
 * the queries each find an entry by number with a linear walk from the head. Shutdown, also run by
 * the destructor, stops the device, frees every clip and deletes the device, so a second Shutdown
 * finds nothing left to free.
 */
#include "engine/sound/sound.h"

#include "engine/base/Assert.h"
#include "platform/MessageBox.h"

SoundSystem* g_soundSystem = nullptr;

const char* const SoundSystem::SOUND_FILES[NUM_SOUNDS] = {
    "Sound\\shoot.wav",      "Sound\\explosion.wav",     "Sound\\victory.wav",
    "Sound\\laser_shot.wav", "Sound\\Loops_Of_Fury.mid", "Sound\\title_screen.mid",
};

// The device is created here but not opened, so Load refuses every sound until the device reports
// that it is open.
SoundSystem::SoundSystem() : m_pDevice(new AudioDevice), m_pFirstEntry(nullptr), m_numEntries(0), m_volume(0)
{
}

SoundSystem::~SoundSystem()
{
    Shutdown();
}

bool SoundSystem::Init()
{
    if (m_pDevice != nullptr && m_pDevice->Open())
        return true;
    MessageBox::Show("Error Initializing Sound", "Zephrane");
    return false;
}

void SoundSystem::Shutdown()
{
    if (m_pDevice != nullptr)
        m_pDevice->StopAll();
    UnloadAll();
    delete m_pDevice;
    m_pDevice = nullptr;
}

bool SoundSystem::Load(int p_number)
{
    ZEP_ASSERT(p_number >= 0 && p_number < NUM_SOUNDS);
    // The range check repeats the assertion so that release builds also refuse a bad number. A
    // number already in the list is refused too, so each sound has at most one entry.
    if (p_number < 0 || p_number >= NUM_SOUNDS || FindEntry(p_number) != nullptr)
        return false;
    // Without an audio output nothing can load; that was said once at start-up.
    if (!IsAvailable())
        return false;
    AudioDevice::Clip* clip = m_pDevice->Load(SOUND_FILES[p_number]);
    if (clip == nullptr)
    {
        Assert::Fail("Ack! Couldn't load sound! Sound not present!", __FILE__, __LINE__);
        return false;
    }
    SoundEntry* entry = new SoundEntry{clip, p_number, nullptr, nullptr};
    // The new entry is appended at the tail, found by walking from the head. This keeps the list
    // in load order for GetEntryNumber and UnloadAll.
    if (m_pFirstEntry == nullptr)
    {
        m_pFirstEntry = entry;
    }
    else
    {
        SoundEntry* last = m_pFirstEntry;
        while (last->m_pNext != nullptr)
            last = last->m_pNext;
        last->m_pNext = entry;
        entry->m_pPrev = last;
    }
    ++m_numEntries;
    return true;
}

bool SoundSystem::Unload(int p_number)
{
    SoundEntry* entry = FindEntry(p_number);
    if (entry == nullptr)
        return false;
    m_pDevice->Free(entry->m_pClip);
    // Unlinks the entry. An entry with no previous one is the head, so the head moves on to its
    // successor.
    if (entry->m_pPrev != nullptr)
        entry->m_pPrev->m_pNext = entry->m_pNext;
    else
        m_pFirstEntry = entry->m_pNext;
    if (entry->m_pNext != nullptr)
        entry->m_pNext->m_pPrev = entry->m_pPrev;
    --m_numEntries;
    delete entry;
    return true;
}

void SoundSystem::UnloadAll()
{
    // Each pass unloads the current head, so entries go in load order and the loop ends when the
    // head becomes null.
    while (m_pFirstEntry != nullptr)
        Unload(m_pFirstEntry->m_number);
}

bool SoundSystem::Play(int p_number)
{
    SoundEntry* entry = FindEntry(p_number);
    if (entry == nullptr)
    {
        // Load's answer is ignored and the second search decides. A bad number, an unopened device
        // or a missing file all end in false here.
        Load(p_number);
        entry = FindEntry(p_number);
        if (entry == nullptr)
            return false;
    }
    m_pDevice->Play(entry->m_pClip);
    return true;
}

bool SoundSystem::Stop(int p_number)
{
    SoundEntry* entry = FindEntry(p_number);
    if (entry == nullptr)
        return false;
    m_pDevice->Stop(entry->m_pClip);
    return true;
}

void SoundSystem::Update()
{
    if (m_pDevice != nullptr)
        m_pDevice->Update();
}

bool SoundSystem::SetLooping(int p_number)
{
    SoundEntry* entry = FindEntry(p_number);
    if (entry == nullptr)
        return false;
    m_pDevice->SetLooping(entry->m_pClip);
    return true;
}

void SoundSystem::SetVolume(long p_volume)
{
    // The value is stored even without a device, so GetVolume returns what was last set.
    m_volume = p_volume;
    if (m_pDevice != nullptr)
        m_pDevice->SetVolume(p_volume);
}

long SoundSystem::GetVolume() const
{
    return m_volume;
}

void SoundSystem::SetTempoParam()
{
    // The tempo change is sent without a tempo, so the music keeps its pace;
    // the call stays for the objectives that make it.
}

int SoundSystem::GetNumEntries() const
{
    return m_numEntries;
}

int SoundSystem::GetEntryNumber(int p_index) const
{
    SoundEntry* entry = m_pFirstEntry;
    // Follows p_index links from the head. For p_index 2 with three entries it answers the third
    // number loaded; with two entries it reaches null and answers -1. A negative index also gives
    // -1.
    for (int i = 0; entry != nullptr && i < p_index; ++i)
        entry = entry->m_pNext;
    return (p_index >= 0 && entry != nullptr) ? entry->m_number : -1;
}

bool SoundSystem::IsPlaying(int p_number) const
{
    SoundEntry* entry = FindEntry(p_number);
    return entry != nullptr && m_pDevice->IsPlaying(entry->m_pClip);
}

bool SoundSystem::IsLooping(int p_number) const
{
    SoundEntry* entry = FindEntry(p_number);
    return entry != nullptr && m_pDevice->IsLooping(entry->m_pClip);
}

bool SoundSystem::IsAvailable() const
{
    return m_pDevice != nullptr && m_pDevice->IsOpen();
}

SoundSystem::SoundEntry* SoundSystem::FindEntry(int p_number) const
{
    for (SoundEntry* entry = m_pFirstEntry; entry != nullptr; entry = entry->m_pNext)
    {
        if (entry->m_number == p_number)
            return entry;
    }
    return nullptr;
}
