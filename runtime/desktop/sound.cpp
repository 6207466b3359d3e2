#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <QFileInfo>

#include "desktop.h"
#include "forms/msgbox.h"
#include "system/files.h"

namespace rt {

namespace {
QString g_last;
Mix_Music* g_music = nullptr;
bool g_open = false;

bool OpenAudio() {
    if (g_open) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        // No sound device: play into the silent driver rather than fail
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) return false;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_MID);
    g_open = true;
    return true;
}

bool Fail(const QString& text) {
    MsgBox(text, vbExclamation, QStringLiteral("Ошибка звукового устройства"));
    return false;
}
}  // namespace

QString LastSoundCommand() { return g_last; }

bool MciExecute(const QString& command) {
    QString c = command.trimmed();
    int sp = c.indexOf(' ');
    QString verb = (sp < 0 ? c : c.left(sp)).toLower();
    QString arg = sp < 0 ? QString() : c.mid(sp + 1).trimmed();
    if (arg.size() >= 2 && arg.startsWith('"') && arg.endsWith('"')) arg = arg.mid(1, arg.size() - 2);
    QString path = NativePath(arg);
    if (verb == QLatin1String("play")) {
        g_last = QStringLiteral("play ") + path;
        if (!QFileInfo(path).isFile())
            return Fail(QStringLiteral("Указанное устройство не открыто или не опознано драйвером MCI.\n") + arg);
        if (!OpenAudio()) return Fail(QStringLiteral("Звуковое устройство недоступно."));
        if (g_music) {
            Mix_HaltMusic();
            Mix_FreeMusic(g_music);
            g_music = nullptr;
        }
        g_music = Mix_LoadMUS(QFile::encodeName(path).constData());
        if (!g_music || Mix_PlayMusic(g_music, 0) != 0)
            return Fail(QStringLiteral("Не удалось воспроизвести файл.\n") + arg);
        return true;
    }
    if (verb == QLatin1String("stop")) {
        g_last = QStringLiteral("stop ") + path;
        if (g_open) Mix_HaltMusic();
        return true;
    }
    return Fail(QStringLiteral("Неизвестная команда MCI: ") + verb);
}

}  // namespace rt
