#include "app/AppConfig.h"
