#include "platform/report/barcode/BarcodeSymbology.h"

namespace report::barcode {

namespace {

// Narrow and wide elements of Interleaved 2 of 5, at a ratio of 3 to 1.
constexpr int N = 1;
constexpr int W = 3;

// Each digit as five elements: its bars when it is the first digit of a pair, its spaces when it
// is the second.
constexpr int kDigitI25[10][5] = {
    {N, N, W, W, N}, {W, N, N, N, W}, {N, W, N, N, W}, {W, W, N, N, N}, {N, N, W, N, W},
    {W, N, W, N, N}, {N, W, W, N, N}, {N, N, N, W, W}, {W, N, N, W, N}, {N, W, N, W, N},
};

// Bar, space, bar, space, bar, space widths of every Code 128 value; the stop symbol has a
// seventh element, its closing bar.
constexpr const char *kCode128[107] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
    "114131", "311141", "411131", "211412", "211214", "211232", "2331112",
};

} // namespace

BarcodePattern interleaved2of5(const QList<int> &pairs)
{
    BarcodePattern pattern;
    pattern.widths = {N, N, N, N};
    for (int pair : pairs) {
        const int *bars = kDigitI25[pair / 10];
        const int *spaces = kDigitI25[pair % 10];
        for (int i = 0; i < 5; ++i)
            pattern.widths << bars[i] << spaces[i];
    }
    pattern.widths << W << N << N;
    return pattern;
}

BarcodePattern code128(const QList<int> &values)
{
    BarcodePattern pattern;
    for (int value : values)
        for (const char *width = kCode128[value]; *width; ++width)
            pattern.widths << *width - '0';
    return pattern;
}

} // namespace report::barcode
