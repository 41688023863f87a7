// The module's calls into the page: each goes to the hook of the same name
// that the page's script sets in Module.page before it starts the run.
mergeInto(LibraryManager.library, {
  lw_page_show: function (rgba, x, y, width, height) {
    Module.page.show(HEAPU8.subarray(rgba, rgba + width * height * 4), x, y, width, height);
  },
  lw_page_hold: function (ms) { Module.page.hold(ms); },
  lw_page_title: function (rgba, width, height, ms) {
    Module.page.title(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height, ms);
  },
  lw_page_course: function () { Module.page.course(); },
  lw_page_tip: function (title, text) { Module.page.tip(UTF8ToString(title), UTF8ToString(text)); },
  lw_page_error: function (text) { Module.page.error(UTF8ToString(text)); },
  lw_page_play: function (id, samples, frames, channels, rate) {
    return Module.page.play(id, HEAP16.subarray(samples >> 1, (samples >> 1) + frames * channels), frames, channels, rate) ? 1 : 0;
  },
  lw_page_stop: function () { Module.page.stop(); },
  lw_page_audio_open: function () { return Module.page.audioOpen() ? 1 : 0; },
  lw_page_audio_close: function () { Module.page.audioClose(); },
  lw_page_wake: function (ms) { Module.page.wake(ms); },
  lw_page_now: function () { return performance.now(); },
});
