#pragma once

#include <array>

namespace galopex::canvas {

// The coupon picture (picREVBoleto), in twips: 1440 to the inch, 20 to the point.
constexpr int kTwipsPerInch = 1440;
constexpr int kTwipsPerPoint = 20;

struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

constexpr int kWidth = 9090;
constexpr int kHeight = 4635;

// lblFila(0..5), one per position.
constexpr int kRowLeft = 2085;
constexpr int kRowWidth = 5175;
constexpr int kRowHeight = 255;
constexpr std::array<int, 6> kRowTops{195, 765, 1335, 1905, 2475, 3045};

constexpr TwipsRect kTitle{480, 1080, 1455, 255};         // lblGalopex
constexpr TwipsRect kBaseName{480, 1440, 1455, 975};      // lblNombreQuiniela
constexpr TwipsRect kCouponNumber{480, 2520, 1455, 495};  // lblNumeroBoleto

// lblLinea(0, 4, 5, 6, 7): the black marks down the left edge.
constexpr int kLineLeft = 150;
constexpr int kLineWidth = 60;
constexpr int kLineHeight = 225;
constexpr std::array<int, 5> kLineTops{1155, 465, 2190, 120, 2535};

constexpr TwipsRect kSquareLeft{210, 4305, 150, 180};    // lblCuadradoIZQ
constexpr TwipsRect kSquareRight{8730, 4305, 150, 180};  // lblCuadradoDER

// Fonts: the rows in Arial 8.25 pt bold, the header in Courier New 8.25 pt bold.
constexpr double kLabelPoints = 8.25;

}  // namespace galopex::canvas
