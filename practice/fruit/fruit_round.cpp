/*
 * Decides what a round of the fruit slot lights, pays and how long it shows. draw() picks an award
 * by weight, then the cells that suit it, and may put a luck cell in front for the chase to land
 * on. The other methods work from the award and the cells alone, so they serve rigged rounds as
 * well.
 */
#include "practice/fruit/fruit_round.h"

#include <array>
#include <cmath>
#include <numeric>

namespace practice {
namespace {

// The first eight values index the result of multiples(). kLuck equals kAreas and so lies outside
// it.
enum Area { kBar, kSeven, kStar, kWatermelon, kBell, kMango, kOrange, kApple, kLuck };

// The weight counts for cells drawn at random; the luck cells have 0 and are put in by draw()
// instead.
struct Cell {
    Area area;
    int multiplier;
    int weight;
};

// clang-format off
constexpr std::array<Cell, FruitRound::kCells> kRing = {{
    {kOrange, 8, 30}, {kBar, 50, 7},   {kBar, 100, 4},  {kWatermelon, 20, 25}, {kOrange, 2, 80},
    {kMango, 10, 47}, {kApple, 2, 92}, {kLuck, 0, 0},   {kApple, 5, 55},       {kWatermelon, 2, 80},
    {kOrange, 8, 30}, {kBell, 15, 28}, {kSeven, 2, 55}, {kSeven, 40, 10},      {kMango, 2, 80},
    {kApple, 5, 55},  {kStar, 30, 14}, {kStar, 2, 70},  {kLuck, 0, 0},         {kBell, 2, 76},
}};
// clang-format on
constexpr int kRightLuck = 7;
constexpr int kLeftLuck = 18;

struct Chance {
    FruitRound::Award award;
    int weight;
};
// The weights add up to 1000, so a plain round comes 902 times in 1000.
constexpr Chance kAwards[] = {
    {FruitRound::kPlain, 902},  {FruitRound::kLuckyRight, 32}, {FruitRound::kLuckyLeft, 32},
    {FruitRound::kBigThree, 4}, {FruitRound::kSmallThree, 12}, {FruitRound::kScatter, 6},
    {FruitRound::kTrain, 12},
};

constexpr int kCars = 4;
constexpr int kScatteredCells = 6;
// One luck cell and up to six lucky ones, the highest of kLuckyCounts.
constexpr int kMostCells = 7;

// Draws again on a repeat, so `count` must not exceed the 18 cells that have a weight, or the loop
// would not end.
std::vector<int> differentCells(Random& random, int count) {
    std::vector<int> cells;
    while (std::ssize(cells) < count) {
        const int cell = random.weighted(kRing, &Cell::weight);
        if (std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
    }
    return cells;
}

// Wraps round the ring: from 17 the cars stand on 17, 18, 19 and 0. From 18 the last would reach
// the BAR at 1.
std::vector<int> trainFrom(int first) {
    std::vector<int> cars;
    for (int car = 0; car < kCars; ++car) cars.push_back((first + car) % FruitRound::kCells);
    return cars;
}

std::vector<int> payingCells(Random& random, int award) {
    // Repeated entries act as weights: five of the sixteen give one cell, six give two.
    constexpr int kLuckyCounts[] = {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 4, 5, 6};
    switch (award) {
        case FruitRound::kPlain: return differentCells(random, 1);
        // Seven at 40, star at 30 and watermelon at 20; the small three are bell at 15, mango at
        // 10 and orange at 8.
        case FruitRound::kBigThree: return {13, 16, 3};
        case FruitRound::kSmallThree: return {11, 5, 0};
        case FruitRound::kScatter: return differentCells(random, kScatteredCells);
        // No train stops on the two BAR cells, which would then pay too well.
        case FruitRound::kTrain: return trainFrom(random.between(3, 17));
        default: return differentCells(random, random.pick(kLuckyCounts));
    }
}

/// How many cells the set piece lights; 0 for an award that is none.
int setPieceCells(int award) {
    if (award == FruitRound::kBigThree || award == FruitRound::kSmallThree) return 3;
    return award == FruitRound::kScatter ? kScatteredCells : award == FruitRound::kTrain ? kCars : 0;
}

}  // namespace

FruitRound FruitRound::draw(Random& random) {
    const Award award = kAwards[random.weighted(kAwards, &Chance::weight)].award;
    std::vector<int> cells = payingCells(random, award);
    // The chase lands on a luck cell before the lucky cells, and before half of the set pieces.
    if (award == kLuckyLeft) {
        cells.insert(cells.begin(), kLeftLuck);
    } else if (award == kLuckyRight || (award != kPlain && random.chance(0.5))) {
        cells.insert(cells.begin(), kRightLuck);
    }
    return {award, cells};
}

// Accepts a set piece with or without one leading cell for the chase. An unknown award has no set
// piece and is refused. The count is settled before the train's cells are indexed from the end: 7,
// 17, 18, 19, 0 passes.
bool FruitRound::isValid() const {
    if (std::any_of(cells.begin(), cells.end(), [](int cell) { return cell < 0 || cell >= kCells; }))
        return false;
    const int count = static_cast<int>(cells.size());
    if (award == kPlain) return count == 1;
    if (award == kLuckyRight || award == kLuckyLeft) return count >= 2 && count <= kMostCells;
    const int own = setPieceCells(award);
    if (own == 0 || (count != own && count != own + 1)) return false;
    return award != kTrain ||
           std::vector(cells.end() - kCars, cells.end()) == trainFrom(cells[count - kCars]);
}

// Cells of the same area add up: oranges at 0 and 4 pay 8 + 2 = 10.
std::vector<int> FruitRound::multiples() const {
    std::vector<int> paid(kAreas);
    for (const int cell : cells)
        if (kRing[cell].area != kLuck) paid[kRing[cell].area] += kRing[cell].multiplier;
    return paid;
}

int FruitRound::showSeconds() const {
    constexpr double kChase = 7;
    constexpr double kFlash = 4;
    constexpr double kReveal = 2.5;
    constexpr double kLastReveal = 1.6;
    constexpr double kTrainRide = 10.5;
    constexpr double kBlinkAndWindow = 9;

    // True for plain and lucky rounds, whose set piece size is 0, and for a set piece with a luck
    // cell in front.
    const bool chases = std::ssize(cells) != setPieceCells(award);
    // The cell where the chase lands is not a reveal of its own.
    const int reveals = static_cast<int>(cells.size()) - chases;
    double seconds = kBlinkAndWindow;
    if (chases) seconds += kChase;
    if (!chases || award == kScatter) seconds += kFlash;
    // A plain round takes 9 + 7 = 16 seconds; a lucky one with a single lucky cell 9 + 7 + 2.5 +
    // 1.6 = 20.1, rounded up to 21.
    if (award != kPlain) seconds += award == kTrain ? kTrainRide : reveals * kReveal + kLastReveal;
    return static_cast<int>(std::ceil(seconds));
}

}  // namespace practice
