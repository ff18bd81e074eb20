// The committed audio catalogue and sound files: every clip named has a playable file.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "audio/AudioConfig.h"
#include "platform/assets/AssetsDirectory.h"

namespace woffin {
namespace {

namespace fs = std::filesystem;

fs::path AudioFolder() {
  return fs::path(AssetsDirectory()) / "audio";
}

// Format fields come from the "fmt " chunk, while seconds is worked out from the size that the
// "data" chunk declares.
struct WavInfo {
  int channels = 0;
  int rate = 0;
  int bits = 0;
  double seconds = 0;
};

// Reads a PCM WAV file's format and length; nothing when it is not one.
std::optional<WavInfo> ReadWav(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  char riff[12];
  // The four bytes between the two tags hold the RIFF size, which is read past and not checked.
  if (!in.read(riff, 12) || std::string(riff, 4) != "RIFF" || std::string(riff + 8, 4) != "WAVE") return std::nullopt;
  WavInfo info;
  // WAV numbers are little-endian. The top byte is widened to unsigned before the shift because
  // 128 or more shifted by 24 would not fit in a signed int.
  auto u32 = [](const unsigned char* p) { return std::uint32_t(p[0]) | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; };
  auto u16 = [](const unsigned char* p) { return int(p[0] | p[1] << 8); };
  bool haveFormat = false;
  unsigned char header[8];
  // Walks the chunks, each led by a four-byte tag and a four-byte size, until "data" gives the
  // answer. Running out of headers first ends in nullopt.
  while (in.read(reinterpret_cast<char*>(header), 8)) {
    const std::string id(reinterpret_cast<char*>(header), 4);
    const std::uint32_t size = u32(header + 4);
    if (id == "fmt ") {
      unsigned char fmt[16];
      if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return std::nullopt;
      if (u16(fmt) != 1) return std::nullopt;  // PCM only
      info.channels = u16(fmt + 2);
      info.rate = static_cast<int>(u32(fmt + 4));
      // Bytes 8 to 13, the byte rate and block alignment, are skipped because the length is
      // computed from the other fields.
      info.bits = u16(fmt + 14);
      haveFormat = true;
      // A format chunk may be longer than the 16 bytes read, so the rest is skipped to land on the
      // next header.
      in.seekg(size - 16, std::ios::cur);
    } else if (id == "data") {
      if (!haveFormat || info.rate == 0 || info.channels == 0 || info.bits == 0) return std::nullopt;
      // At 22050 Hz, mono, 16 bits, a second takes 22050 * 1 * 2 = 44100 bytes, so a data size of
      // 11025 gives 0.25 s.
      info.seconds = double(size) / (info.rate * info.channels * (info.bits / 8));
      return info;
    } else {
      in.seekg(size, std::ios::cur);
    }
  }
  return std::nullopt;
}

TEST(AudioAssetsTest, TheCatalogueMapsEveryEffectToAShortSoundAndTheMusicToALongLoop) {
  std::string error;
  const auto catalogue = LoadAudioCatalogue(AudioFolder() / "audio.json", error);
  ASSERT_TRUE(catalogue) << error;
  // A set, so an id listed twice counts once towards the four expected below.
  std::set<AudioClipId> ids;
  for (const AudioConfig& entry : catalogue->config) {
    ids.insert(entry.id);
    const auto wav = ReadWav(AudioFolder() / (entry.clip + ".wav"));
    ASSERT_TRUE(wav) << entry.clip;
    EXPECT_GT(wav->seconds, 0.03) << entry.clip;
    EXPECT_LT(wav->seconds, 2.0) << entry.clip << " is an effect";
  }
  EXPECT_EQ(ids.size(), 4u) << "every effect id has a clip";
  const auto music = ReadWav(AudioFolder() / (catalogue->musicClip + ".wav"));
  ASSERT_TRUE(music);
  EXPECT_NEAR(music->seconds, 30.0, 2.0);
  EXPECT_TRUE(catalogue->musicLoop);
}

TEST(AudioAssetsTest, EveryGeneratedSoundIsAPlayableWav) {
  // A fixed list, separate from the catalogue, so these files are checked even when no catalogue
  // entry names them.
  for (const char* clip : {"button_click", "nope", "coin", "coin_ads", "walk", "confetti", "fight", "explosion",
                           "roar", "wheel_spin", "spin_end", "music"}) {
    const auto wav = ReadWav(AudioFolder() / (std::string(clip) + ".wav"));
    ASSERT_TRUE(wav) << clip;
    EXPECT_EQ(wav->bits, 16) << clip;
    EXPECT_GE(wav->rate, 22050) << clip;
  }
}

}  // namespace
}  // namespace woffin
