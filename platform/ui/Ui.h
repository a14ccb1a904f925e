// The whole toolkit in one include, for templates and for components that use much of it.
#pragma once

#include "platform/engine/Audio.h"
#include "platform/engine/Object.h"
#include "platform/engine/Template.h"
#include "platform/engine/Tween.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Placement.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"
