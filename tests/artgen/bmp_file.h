// Reads the headers of a .bmp file and decodes it, for the artwork tests.
#pragma once

#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

struct BmpHeaders {
  uint32_t fileSize = 0, offBits = 0, infoSize = 0;
  int32_t width = 0, height = 0;
  uint16_t planes = 0, bitCount = 0;
  uint32_t compression = 0, sizeImage = 0, clrUsed = 0;
};

std::vector<uint8_t> ReadBytes(const std::string& path);
// Parses the file and info headers; false when the bytes are too short or
// do not start with "BM".
bool ParseHeaders(const std::vector<uint8_t>& b, BmpHeaders& h);
// Decodes with Qt's own reader, an implementation independent of ours.
QImage DecodeWithQt(const std::vector<uint8_t>& b);
// Decodes with the program's own DIB decoder, into a QImage for comparing.
QImage DecodeWithOurs(const std::vector<uint8_t>& b);
// The resource directory and the resource names of this build.
std::string ResDir();
std::vector<std::string> BitmapNames();
