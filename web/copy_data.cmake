# Copies what the game reads from the native game directory GAME into OUT:
# pictures, the resource map, the data files, DEMO.REC and the models in TASK/.
file(GLOB files ${GAME}/*.pcx ${GAME}/*.bmp ${GAME}/*.dat ${GAME}/TORVEL.MAP ${GAME}/DEMO.REC)
file(COPY ${files} DESTINATION ${OUT})
file(GLOB models ${GAME}/TASK/*)
file(COPY ${models} DESTINATION ${OUT}/TASK)
