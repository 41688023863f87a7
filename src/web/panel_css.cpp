/*
 * Gathers the look constants and the computed places of the tip panel and the credits box into one
 * string of CSS declarations. The two Add overloads, one for whole numbers and one for colours,
 * append to the same string, and PanelCss works out both layouts before it lists the properties.
 * Nothing is kept between calls.
 */
#include "web/panel_css.h"

#include <cstdio>

#include "saver/layout.h"
#include "saver/panel_look.h"

namespace lw::web {
namespace {

void Add(std::string& css, const char* name, int value) { css += std::string(name) + ": " + std::to_string(value) + "; "; }

void Add(std::string& css, const char* name, look::Colour c) {
  // Room for seven characters and the closing zero: a # and two hex digits for each channel, so
  // 243, 229, 192 becomes #f3e5c0.
  char hex[8];
  std::snprintf(hex, sizeof hex, "#%02x%02x%02x", c.r, c.g, c.b);
  css += std::string(name) + ": " + hex + "; ";
}

}  // namespace

std::string PanelCss() {
  // The page shows the course picture itself, so the screen is the picture.
  const CourseLayout course = LayOutCourse(kSceneSize, kSceneSize, look::kTipTitleSize);
  const TitleLayout title = LayOutTitle(kTitleSize, look::kCreditsSize);
  std::string css;
  Add(css, "--parchment", look::kParchment);
  Add(css, "--ink", look::kInk);
  Add(css, "--title-ink", look::kTitleInk);
  Add(css, "--frame", look::kFrame);
  Add(css, "--rule", look::kRule);
  Add(css, "--frame-width", look::kFrameWidth);
  Add(css, "--rule-width", look::kRuleWidth);
  Add(css, "--radius", look::kCornerRadius);
  Add(css, "--padding", look::kPadding);
  Add(css, "--margin", look::kMargin);
  // Places come from the layouts and sizes from the constants those layouts were given, so a box's
  // corner and its extent stay in step when a constant changes.
  Add(css, "--tip-left", course.tipTitle.x);
  Add(css, "--tip-top", course.tipTitle.y);
  Add(css, "--tip-width", look::kTipTitleSize.width);
  Add(css, "--tip-title-height", look::kTipTitleSize.height);
  Add(css, "--tip-title-px", look::kTipTitlePixels);
  Add(css, "--tip-text-px", look::kTipTextPixels);
  Add(css, "--tip-text-lines", look::kTipTextMaxLines);
  Add(css, "--credits-left", title.credits.x);
  Add(css, "--credits-top", title.credits.y);
  Add(css, "--credits-width", look::kCreditsSize.width);
  Add(css, "--credits-height", look::kCreditsSize.height);
  Add(css, "--credits-px", look::kCreditsPixels);
  Add(css, "--credits-margin", look::kCreditsMargin);
  return css;
}

}  // namespace lw::web
