// Plays seeded games straight on the rank inference and prints, for each game,
// a digest of every board it passes through. Two builds of the inference that
// print the same lines turn every result of those games into the same boards.
//
// Usage: inference_digest [games]   (default 20000)
#include "Board.h"
#include "RankInference.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int Players = 8;

std::uint64_t digest(std::uint64_t h, const Board &b)
{
    for (int r = 0; r < Board::Rows; ++r) {
        for (int c = 0; c < Board::Cols; ++c) {
            for (char ch : b.cell(r, c))
                h = (h ^ std::uint8_t(ch)) * 1099511628211u;
            h = (h ^ 0xff) * 1099511628211u;
        }
    }
    return h;
}

} // namespace

int main(int argc, char **argv)
{
    const int games = argc > 1 ? std::atoi(argv[1]) : 20000;
    long calls = 0;
    for (int g = 0; g < games; ++g) {
        std::mt19937 rng {unsigned(g)};
        std::array<int, Players> strength {0, 1, 2, 3, 4, 5, 6, 7};
        for (int n = Players - 1; n >= 1; --n)
            std::swap(strength[n], strength[rng() % unsigned(n + 1)]);
        // Even games pick any two players; odd ones only pairs not known yet.
        const bool sensible = g % 2 == 1;
        std::array<std::array<bool, Players>, Players> beats {};
        Board b;
        b.clear();
        std::uint64_t h = 14695981039346656037u;
        for (int m = 0; m < 60 && !b.isComplete(); ++m) {
            std::vector<std::pair<int, int>> pairs;
            for (int x = 0; x < Players; ++x) {
                for (int y = 0; y < Players; ++y) {
                    if (x != y && (!sensible || !(beats[x][y] || beats[y][x])))
                        pairs.emplace_back(x, y);
                }
            }
            if (pairs.empty())
                break;
            auto [x, y] = pairs[rng() % pairs.size()];
            if (strength[x] < strength[y])
                std::swap(x, y);
            for (int a = 0; a < Players; ++a) {
                if (a != x && !beats[a][x])
                    continue;
                for (int z = 0; z < Players; ++z) {
                    if (z == y || beats[y][z])
                        beats[a][z] = true;
                }
            }
            RankInference::ShowRanks(
                b, std::string(1, char('A' + x)), std::string(1, char('A' + y)));
            h = digest(h, b);
            ++calls;
        }
        std::printf("%d %016llx\n", g, static_cast<unsigned long long>(h));
    }
    std::fprintf(stderr, "%d games, %ld calls\n", games, calls);
    return 0;
}
