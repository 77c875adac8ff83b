# cmake -DCONTENT=<assembled content> -DSEEDS=<folder> -P Seeds.cmake
# One folder per fuzz target, each holding shipped files of the kind that target reads.
file(REMOVE_RECURSE ${SEEDS}/fuzz_scene ${SEEDS}/fuzz_script ${SEEDS}/fuzz_gltf ${SEEDS}/fuzz_store)
file(MAKE_DIRECTORY ${SEEDS}/fuzz_scene ${SEEDS}/fuzz_script ${SEEDS}/fuzz_gltf ${SEEDS}/fuzz_store)
file(GLOB_RECURSE scenes ${CONTENT}/scenes/*.json ${CONTENT}/templates/*.json)
file(COPY ${scenes} DESTINATION ${SEEDS}/fuzz_scene)
file(GLOB scripts ${CONTENT}/scripts/*.json)
file(COPY ${scripts} DESTINATION ${SEEDS}/fuzz_script)
file(GLOB_RECURSE models ${CONTENT}/*.gltf ${CONTENT}/*.glb)
file(COPY ${models} DESTINATION ${SEEDS}/fuzz_gltf)
