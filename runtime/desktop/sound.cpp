#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaObject>
#include <QStringList>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <unistd.h>

#include "desktop.h"
#include "first_frame.h"
#include "forms/app.h"
#include "forms/msgbox.h"
#include "mixer.h"
#include "system/files.h"
#include "system/regular_file.h"

namespace rt {

namespace {

const QString kBoxTitle = QStringLiteral("Ошибка звукового устройства");

std::function<void(const QString&)> g_hook;

// The box of a command that failed at once.
bool FailNow(const QString& text) {
    MsgBox(text, vbExclamation, kBoxTitle);
    return false;
}

// The box of a command that failed on the service's thread, shown on the program's.
void Fail(const QString& text) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    QMetaObject::invokeMethod(
        app, [text] { Dispatch([&] { MsgBox(text, vbExclamation, kBoxTitle); }); }, Qt::QueuedConnection);
}

// The largest tunes played. A MIDI file is taken whole by the synthesizer, which keeps
// every event of it; the other kinds are decoded as they are read.
constexpr std::uint64_t kMaxMidiBytes = 4u << 20;
constexpr std::uint64_t kMaxTuneBytes = 256u << 20;

std::uint32_t BigEndian(const unsigned char* d, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = v << 8 | d[i];
    return v;
}

// A standard MIDI file whole: its header chunk, then chunks that each fit in the file,
// as many tracks among them as the header names. The synthesizer takes a damaged
// one without a word and plays nothing. Only the chunks' headers are read.
bool IsWholeMidi(RegularFile& file) {
    const std::uint64_t size = file.Size();
    unsigned char d[14];
    if (file.ReadAt(0, reinterpret_cast<char*>(d), 14) != 14 || std::memcmp(d, "MThd", 4) != 0) return false;
    const std::uint32_t headerLength = BigEndian(d + 4, 4);
    const std::uint32_t tracks = BigEndian(d + 10, 2);
    if (headerLength < 6 || tracks == 0) return false;
    std::uint64_t at = 8 + std::uint64_t{headerLength};
    std::uint32_t found = 0;
    while (at + 8 <= size) {
        if (file.ReadAt(at, reinterpret_cast<char*>(d), 8) != 8) return false;
        const std::uint64_t length = BigEndian(d + 4, 4);
        if (at + 8 + length > size) return false;
        if (std::memcmp(d, "MTrk", 4) == 0) ++found;
        at += 8 + length;
    }
    return at == size && found >= tracks;
}

bool NamedAsMidi(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("mid") || suffix == QLatin1String("midi");
}

// The kind of music a name's extension tells, as the mixer guesses it from a file name;
// otherwise the mixer tells it by the first bytes.
Mix_MusicType TypeByName(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("wav")) return MUS_WAV;
    if (suffix == QLatin1String("mp3")) return MUS_MP3;
    if (NamedAsMidi(path)) return MUS_MID;
    return MUS_NONE;
}

// Whether SDL's driver plays to a sound device. Its silent drivers (into nothing, into
// a file) count as one only when asked for by name (SDL_AUDIODRIVER, one name or a
// list of them): no device must not pass for music that plays.
bool IsDevice(const char* driver, const char* asked) {
    if (!driver) return false;
    const QString name = QString::fromLatin1(driver);
    if (name.compare(QLatin1String("dummy"), Qt::CaseInsensitive) != 0 &&
        name.compare(QLatin1String("disk"), Qt::CaseInsensitive) != 0)
        return true;
    for (const QString& a : QString::fromLatin1(asked).split(','))
        if (a.trimmed().compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The sound device and the music playing on it. Every SDL call is made on the
// service's own thread, one command after the other, so that loading the library,
// opening the device and loading a synthesizer's instruments never hold up the
// program's window.
class SoundService {
public:
    static SoundService& Get() {
        static SoundService s;
        return s;
    }

    // On the program's thread
    void Post(std::function<void()> job) {
        bool first = false;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (!thread_.joinable()) {
                thread_ = std::thread([this] { Work(); });
                first = true;
            }
            jobs_.push_back(std::move(job));
            wake_.notify_one();
        }
        if (first) AfterFirstFrame([this] { Begin(); });
    }

    void WaitIdle() {
        Begin();
        std::unique_lock<std::mutex> lock(mutex_);
        idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
    }

    // On the service's thread
    void Play(const QString& path, const QString& shown) {
        try {
            PlayFile(path, shown);
        } catch (const std::exception&) {  // memory the synthesizer or a box could not have
            FreeMusic();
            Fail(QStringLiteral("Не удалось воспроизвести файл.\n") + shown);
        }
    }

    void Stop() {
        if (open_) sdl_->Mix_HaltMusic();
    }

private:
    SoundService() = default;
    ~SoundService() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            quit_ = true;
            wake_.notify_one();
        }
        if (thread_.joinable()) thread_.join();
    }

    // The commands are carried out from the program's first frame on (or a moment
    // later, when no window comes): loading the library and the instruments would
    // compete with it.
    void Begin() {
        std::lock_guard<std::mutex> lock(mutex_);
        begun_ = true;
        wake_.notify_one();
    }

    void Work() {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait_for(lock, std::chrono::seconds(2), [this] { return quit_ || begun_; });
        for (;;) {
            wake_.wait(lock, [this] { return quit_ || !jobs_.empty(); });
            if (jobs_.empty()) break;
            std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            busy_ = true;
            lock.unlock();
            try {
                job();
            } catch (...) {  // nothing leaves the service's thread
            }
            lock.lock();
            busy_ = false;
            if (jobs_.empty()) idle_.notify_all();
        }
        Close();
    }

    bool OpenAudio() {
        if (open_) return true;
        // The library itself is loaded when the first tune is played
        if (!sdl_) sdl_ = mixer::Get();
        if (!sdl_) return false;
        // SDL would take the stop signals from the program, which ends on them itself
        sdl_->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (sdl_->SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        if (!IsDevice(sdl_->SDL_GetCurrentAudioDriver(), sdl_->SDL_GetHint(SDL_HINT_AUDIODRIVER)) ||
            sdl_->Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
            sdl_->SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        sdl_->Mix_Init(MIX_INIT_MP3 | MIX_INIT_MID);
        open_ = true;
        return true;
    }

    void PlayFile(const QString& path, const QString& shown) {
        if (!OpenAudio()) return Fail(QStringLiteral("Звуковое устройство недоступно."));
        FreeMusic();
        RegularFile file(QFile::encodeName(path).toStdString());
        if (!file.IsOpen()) return Fail(QStringLiteral("Не удалось открыть файл.\n") + shown);
        char head[4] = {};
        const bool midi = NamedAsMidi(path) || (file.ReadAt(0, head, 4) == 4 && std::memcmp(head, "MThd", 4) == 0);
        if (file.Size() > (midi ? kMaxMidiBytes : kMaxTuneBytes))
            return Fail(QStringLiteral("Файл слишком велик для воспроизведения.\n") + shown);
        if (midi && !IsWholeMidi(file)) return Fail(QStringLiteral("Не удалось воспроизвести файл.\n") + shown);
        // The music is read from the file checked here, not from whatever the path holds later
        const int fd = file.Release();
        FILE* stream = ::fdopen(fd, "rb");
        if (!stream) ::close(fd);
        SDL_RWops* source = stream ? sdl_->SDL_RWFromFP(stream, SDL_TRUE) : nullptr;
        if (stream && !source) std::fclose(stream);
        music_ = source ? sdl_->Mix_LoadMUSType_RW(source, TypeByName(path), 1) : nullptr;
        if (!music_ || sdl_->Mix_PlayMusic(music_, 0) != 0) {
            FreeMusic();
            Fail(QStringLiteral("Не удалось воспроизвести файл.\n") + shown);
        }
    }

    void FreeMusic() {
        if (!music_) return;
        sdl_->Mix_HaltMusic();
        sdl_->Mix_FreeMusic(music_);
        music_ = nullptr;
    }

    void Close() {
        if (!open_) return;
        FreeMusic();
        sdl_->Mix_CloseAudio();
        sdl_->SDL_QuitSubSystem(SDL_INIT_AUDIO);
        open_ = false;
    }

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false, quit_ = false, begun_ = false;
    std::thread thread_;
    // Used on the service's thread only
    const mixer::Library* sdl_ = nullptr;
    Mix_Music* music_ = nullptr;
    bool open_ = false;
};

}  // namespace

void SetSoundHook(std::function<void(const QString& command)> hook) { g_hook = std::move(hook); }

void WaitForSound() { SoundService::Get().WaitIdle(); }

bool MciExecute(const QString& command) {
    if (g_hook) g_hook(command);
    QString c = command.trimmed();
    int sp = c.indexOf(' ');
    QString verb = (sp < 0 ? c : c.left(sp)).toLower();
    QString arg = sp < 0 ? QString() : c.mid(sp + 1).trimmed();
    if (arg.size() >= 2 && arg.startsWith('"') && arg.endsWith('"')) arg = arg.mid(1, arg.size() - 2);
    QString path = NativePath(arg);
    if (verb == QLatin1String("play")) {
        // A relative path is taken from the current directory when the command is given
        if (!path.isEmpty()) path = QFileInfo(path).absoluteFilePath();
        if (!QFileInfo(path).isFile())
            return FailNow(QStringLiteral("Указанное устройство не открыто или не опознано драйвером MCI.\n") + arg);
        SoundService::Get().Post([path, arg] { SoundService::Get().Play(path, arg); });
        return true;
    }
    if (verb == QLatin1String("stop")) {
        SoundService::Get().Post([] { SoundService::Get().Stop(); });
        return true;
    }
    return FailNow(QStringLiteral("Неизвестная команда MCI: ") + verb);
}

}  // namespace rt
