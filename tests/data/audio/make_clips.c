/* Writes the audio test clips of this folder: soft synthesised sounds and two broken files.
 * Build and run from the repository root (needs libvorbis-dev, which the engine itself does not):
 *   gcc -O2 -o /tmp/make_clips tests/data/audio/make_clips.c -lvorbisenc -lvorbis -logg -lm
 *   /tmp/make_clips tests/data/audio
 * Output is deterministic apart from the encoder version; the clips are committed. */

#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <vorbis/vorbisenc.h>

#define RATE 22050
static const double kPi = 3.14159265358979323846;

static FILE* Open(const char* dir, const char* name) {
  char path[1024];
  snprintf(path, sizeof path, "%s/%s", dir, name);
  FILE* f = fopen(path, "wb");
  if (!f) {
    perror(path);
    exit(1);
  }
  return f;
}

static void Le16(FILE* f, unsigned v) { fputc(v & 255, f), fputc((v >> 8) & 255, f); }
static void Le32(FILE* f, uint32_t v) { Le16(f, v & 0xFFFF), Le16(f, v >> 16); }

/* A rounded blip: a few ms of attack, then an exponential fall; partials an octave and a fifth up. */
static float Blip(int i, double freq) {
  const double t = (double)i / RATE;
  const double attack = t < 0.006 ? t / 0.006 : 1.0;
  const double env = attack * exp(-t * 14.0);
  return (float)(0.3 * env * (sin(2 * kPi * freq * t) + 0.25 * sin(2 * kPi * freq * 1.5 * t)));
}

/* A seamless hum: whole cycles of 220 and 330 Hz in 0.5 s. */
static float Hum(int i) {
  const double t = (double)i / RATE;
  return (float)(0.15 * sin(2 * kPi * 220 * t) + 0.08 * sin(2 * kPi * 330 * t));
}

static void WriteWav(const char* dir, const char* name, int frames, float (*sample)(int)) {
  FILE* f = Open(dir, name);
  const uint32_t dataBytes = (uint32_t)frames * 2;
  fwrite("RIFF", 1, 4, f), Le32(f, 36 + dataBytes), fwrite("WAVE", 1, 4, f);
  fwrite("fmt ", 1, 4, f), Le32(f, 16), Le16(f, 1), Le16(f, 1), Le32(f, RATE), Le32(f, RATE * 2), Le16(f, 2), Le16(f, 16);
  fwrite("data", 1, 4, f), Le32(f, dataBytes);
  for (int i = 0; i < frames; ++i) {
    const float s = sample(i);
    Le16(f, (unsigned)(int16_t)lrintf(s * 32767.0f) & 0xFFFF);
  }
  fclose(f);
}

static float TapSample(int i) { return Blip(i, 660); }
static float ChimeSample(int i) { return Blip(i, 880) + 0.6f * Blip(i, 1320); }

static void WritePages(FILE* f, ogg_stream_state* os, int flush) {
  ogg_page og;
  while (flush ? ogg_stream_flush(os, &og) : ogg_stream_pageout(os, &og)) {
    fwrite(og.header, 1, (size_t)og.header_len, f);
    fwrite(og.body, 1, (size_t)og.body_len, f);
  }
}

static void WriteOgg(const char* dir, const char* name, int frames, float (*sample)(int)) {
  FILE* f = Open(dir, name);
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, 1, RATE, 0.0f) != 0) {
    fprintf(stderr, "vorbis: no mode for %d Hz mono\n", RATE);
    exit(1);
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block vb;
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 20240611);

  ogg_packet id, comment, code;
  vorbis_analysis_headerout(&vd, &vc, &id, &comment, &code);
  ogg_stream_packetin(&os, &id);
  ogg_stream_packetin(&os, &comment);
  ogg_stream_packetin(&os, &code);
  WritePages(f, &os, 1);  /* the headers end on their own page, as players expect */

  float** buffer = vorbis_analysis_buffer(&vd, frames);
  for (int i = 0; i < frames; ++i) buffer[0][i] = sample(i);
  vorbis_analysis_wrote(&vd, frames);
  vorbis_analysis_wrote(&vd, 0);

  ogg_packet op;
  while (vorbis_analysis_blockout(&vd, &vb) == 1) {
    vorbis_analysis(&vb, NULL);
    vorbis_bitrate_addblock(&vb);
    while (vorbis_bitrate_flushpacket(&vd, &op)) {
      ogg_stream_packetin(&os, &op);
      WritePages(f, &os, 0);
    }
  }
  WritePages(f, &os, 1);

  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  fclose(f);
}

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
    return 2;
  }
  const char* dir = argv[1];
  WriteWav(dir, "tap.wav", RATE / 4, TapSample);        /* 0.25 s */
  WriteWav(dir, "hum_loop.wav", RATE / 2, Hum);         /* 0.5 s, loops seamlessly */
  WriteOgg(dir, "chime.ogg", RATE * 3 / 4, ChimeSample); /* 0.75 s (16537 frames) */

  FILE* f = Open(dir, "not_audio.wav");  /* a text file under a sound's name */
  fputs("this file is text, not a sound\n", f);
  fclose(f);

  f = Open(dir, "no_data.wav");  /* a WAV header whose sound data chunk is missing */
  fwrite("RIFF", 1, 4, f), Le32(f, 28), fwrite("WAVE", 1, 4, f);
  fwrite("fmt ", 1, 4, f), Le32(f, 16), Le16(f, 1), Le16(f, 1), Le32(f, RATE), Le32(f, RATE * 2), Le16(f, 2), Le16(f, 16);
  fclose(f);
  return 0;
}
