#include "content/BmpWriter.h"
