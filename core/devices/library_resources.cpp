// The six document-type pictures as EPS page bodies on a 24-point square (y downwards, as the reader
// keeps it). Each starts with a clipped square that paints nothing but gives every picture the same
// extent, so the six scale alike.
#include "core/devices/library_resources.h"

#include <string>
#include <string_view>

namespace {

constexpr std::string_view kHead = R"(%!PS-Adobe-3.0 EPSF-3.0
%%BoundingBox: 0 0 24 24
%%EndPageSetup
0 0 mo
24 0 li
24 24 li
0 24 li
clp
)";

constexpr std::string_view kTail = R"(%%PageTrailer
EndPageContent
%%EOF
)";

constexpr std::string_view kDocument = R"(0.98 0.98 0.98 rgb
5 2 mo
15 2 li
20 7 li
20 22 li
5 22 li
cp
f
0.35 0.35 0.35 rgb
1 lw
1 lj
5 2 mo
15 2 li
20 7 li
20 22 li
5 22 li
cp
@
15 2 mo
15 7 li
20 7 li
@
0.2 0.4 0.8 rgb
8 11 mo
17 11 li
@
8 14 mo
17 14 li
@
8 17 mo
17 17 li
@
8 20 mo
13 20 li
@
)";

constexpr std::string_view kMail = R"(1 0.94 0.72 rgb
2 5 mo
22 5 li
22 19 li
2 19 li
cp
f
0.45 0.35 0.2 rgb
1 lw
1 lj
2 5 mo
22 5 li
22 19 li
2 19 li
cp
@
2 5 mo
12 13 li
22 5 li
@
2 19 mo
9.5 11 li
@
22 19 mo
14.5 11 li
@
)";

constexpr std::string_view kMovie = R"(0.2 0.2 0.25 rgb
3 2 mo
21 2 li
21 22 li
3 22 li
cp
f
1 1 1 rgb
4.5 4 mo
6.5 4 li
6.5 6 li
4.5 6 li
cp
f
4.5 9 mo
6.5 9 li
6.5 11 li
4.5 11 li
cp
f
4.5 14 mo
6.5 14 li
6.5 16 li
4.5 16 li
cp
f
4.5 19 mo
6.5 19 li
6.5 21 li
4.5 21 li
cp
f
17.5 4 mo
19.5 4 li
19.5 6 li
17.5 6 li
cp
f
17.5 9 mo
19.5 9 li
19.5 11 li
17.5 11 li
cp
f
17.5 14 mo
19.5 14 li
19.5 16 li
17.5 16 li
cp
f
17.5 19 mo
19.5 19 li
19.5 21 li
17.5 21 li
cp
f
0.55 0.8 1 rgb
8.5 4 mo
15.5 4 li
15.5 11 li
8.5 11 li
cp
f
8.5 13 mo
15.5 13 li
15.5 20 li
8.5 20 li
cp
f
)";

constexpr std::string_view kPicture = R"(0.75 0.88 1 rgb
2 4 mo
22 4 li
22 20 li
2 20 li
cp
f
0.3 0.65 0.3 rgb
2 20 mo
9 11 li
13 16 li
16 13 li
22 20 li
cp
f
1 0.8 0.1 rgb
19.5 8 mo
19.5 9.38 18.38 10.5 17 10.5 cv
15.62 10.5 14.5 9.38 14.5 8 cv
14.5 6.62 15.62 5.5 17 5.5 cv
18.38 5.5 19.5 6.62 19.5 8 cv
f
0.3 0.3 0.3 rgb
1 lw
2 4 mo
22 4 li
22 20 li
2 20 li
cp
@
)";

constexpr std::string_view kSound = R"(0.3 0.3 0.3 rgb
3 9 mo
7 9 li
12 4 li
12 20 li
7 15 li
3 15 li
cp
f
0.2 0.4 0.8 rgb
1.5 lw
1 lc
15 9 mo
16.5 10.5 16.5 13.5 15 15 cv
@
17.5 6.5 mo
20.5 9.5 20.5 14.5 17.5 17.5 cv
@
)";

constexpr std::string_view kUrl = R"(0.55 0.75 0.95 rgb
22 12 mo
22 17.52 17.52 22 12 22 cv
6.48 22 2 17.52 2 12 cv
2 6.48 6.48 2 12 2 cv
17.52 2 22 6.48 22 12 cv
f
0.1 0.3 0.6 rgb
1 lw
22 12 mo
22 17.52 17.52 22 12 22 cv
6.48 22 2 17.52 2 12 cv
2 6.48 6.48 2 12 2 cv
17.52 2 22 6.48 22 12 cv
@
16 12 mo
16 17.52 14.21 22 12 22 cv
9.79 22 8 17.52 8 12 cv
8 6.48 9.79 2 12 2 cv
14.21 2 16 6.48 16 12 cv
@
2 12 mo
22 12 li
@
12 2 mo
12 22 li
@
3.5 7 mo
20.5 7 li
@
3.5 17 mo
20.5 17 li
@
)";

std::vector<uint8_t> Eps(std::string_view body) {
  // Joined as text first: GCC 12 at -O2 and above takes growing a byte vector from a literal's end for
  // an overrun and stops the optimised build.
  std::string text;
  text.reserve(kHead.size() + body.size() + kTail.size());
  text.append(kHead).append(body).append(kTail);
  return std::vector<uint8_t>(text.begin(), text.end());
}

}  // namespace

const res::ResourceTable& LibraryResources() {
  static const res::ResourceTable table = [] {
    res::ResourceTable t;
    t.Add(RT_RCDATA, UINT{IDR_DOC_DOCUMENT}, Eps(kDocument));
    t.Add(RT_RCDATA, UINT{IDR_DOC_MAIL}, Eps(kMail));
    t.Add(RT_RCDATA, UINT{IDR_DOC_MOVIE}, Eps(kMovie));
    t.Add(RT_RCDATA, UINT{IDR_DOC_PICTURE}, Eps(kPicture));
    t.Add(RT_RCDATA, UINT{IDR_DOC_SOUND}, Eps(kSound));
    t.Add(RT_RCDATA, UINT{IDR_DOC_URL}, Eps(kUrl));
    return t;
  }();
  return table;
}
