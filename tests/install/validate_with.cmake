# Runs a desktop validator (TOOL, its arguments separated by |) on one installed FILE.
include(${CMAKE_CURRENT_LIST_DIR}/installed_files.cmake)
string(REPLACE "|" ";" command "${TOOL}")
list(POP_FRONT command tool)
envoy_require_tool(tool_path ${tool})
envoy_run("${tool} ${FILE}" ${tool_path} ${command} ${PREFIX}/${FILE})
