// What the page's script offers the module (page_calls.js): the canvas, the
// tip panel, the error box, the title, the timers and Web Audio.
#pragma once
#include <cstdint>

extern "C" {
// RGBA pixels of a rectangle of the scene.
void lw_page_show(const uint8_t* rgba, int x, int y, int width, int height);
// The page holds what it shows for `ms` before it shows more (an iris step).
void lw_page_hold(int ms);
// The title picture (RGBA, 640 x 480) and its credits, for `ms`; then the course.
void lw_page_title(const uint8_t* rgba, int width, int height, int ms);
void lw_page_course();
// The tip's title lines (joined by LF) and its text, UTF-8.
void lw_page_tip(const char* title, const char* text);
void lw_page_error(const char* text);
// Web Audio: 0 from open when the browser has none.
int lw_page_audio_open();
void lw_page_audio_close();
// Plays interleaved 16-bit samples as playback `id` and reports its end;
// 0 when it cannot be heard (before the first click).
int lw_page_play(double id, const int16_t* samples, int frames, int channels, int rate);
void lw_page_stop();
// Wakes the cue rules once after `ms`, replacing the earlier request; < 0 cancels it.
void lw_page_wake(double ms);
// Milliseconds on the page's monotonic clock.
double lw_page_now();
}
