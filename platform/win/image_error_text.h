// The texts of the picture engine's result codes, shared by the image layer and the utility library.
#pragma once

// The fixed text of a result code, or "Image processing error: #<code>" for any other code, built in one
// buffer shared by the process and valid until the next such text.
const wchar_t* ImageErrorText(int code);
