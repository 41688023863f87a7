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
// Plays 16-bit samples as cue `id`; 0 when the browser has no Web Audio.
int lw_page_play(int id, const int16_t* samples, int frames, int channels, int rate);
void lw_page_stop();
// Reports cue `id` as ended after `ms` (a cue that cannot be heard).
void lw_page_cue_timer(int id, int ms);
// Milliseconds on the page's monotonic clock.
double lw_page_now();
}
