#pragma once
// Every action in one include, for code that builds motions.
#include "engine/actions/Action.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionFade.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/ActionMove.h"
#include "engine/actions/ActionMove3D.h"
#include "engine/actions/ActionProgress.h"
#include "engine/actions/ActionTransform.h"
#include "engine/actions/PercentTarget.h"
