// Record stores, the record walk, layers, undo buffers and sheet files of Drawcore.
//
// Store 1 is the sheet (or a store a caller installed in its place), store 0 the paste store
// (also the work, example and preview store). DrawingDataAdress makes one of them current for
// every following record, draw and paste call. Each store has one walk position; the element
// buffer (host_blocks.h) is shared, so no two walks may run at once. A record address is a
// pointer into the current store's data; it stays valid until grafik_data_order packs the store
// or the store is emptied.
#pragma once

#include "drawcore/host_blocks.h"
#include "drawcore/types.h"

WIN32_BEGIN_DECLS

// Stores. DrawingDataAdress returns the store that was current before.
WIN32_API int DrawingDataAdress(int store);
// Installs a caller's store as store `store` (1 sheet, 0 paste) and returns the descriptor that was
// installed there; null puts Drawcore's own store back. A descriptor without data or header, or
// too small for the 13-byte prefix, is refused (null returned, nothing changed).
WIN32_API DrawingStoreDescriptor* DrawingDataAdressExt(DrawingStoreDescriptor* descriptor, int store);
// The same for the paste store (second argument 1).
WIN32_API DrawingStoreDescriptor* PasteDataAdressExt(DrawingStoreDescriptor* descriptor, int install);
// Data of the paste store: 13-byte prefix, then usedLength bytes of records.
WIN32_API char* GetPasteDataAdress(void);
// Fills a descriptor with a fresh empty store of `size` bytes (its undo buffer included);
// 0 = done, non-zero = no memory or bad size. UnLockPageMemoryAll frees it and zeroes the descriptor.
WIN32_API int LockPageMemoryAll(DrawingStoreDescriptor* block, const char* name, int pageNumber, int size, int flag);
WIN32_API void UnLockPageMemoryAll(DrawingStoreDescriptor* block);
WIN32_API int LockDrawMemory(void);
WIN32_API int UnLockDrawMemory(void);
// The paste store's spill file: sets or clears the descriptor's spill flag (the records stay in memory).
WIN32_API int CreateTmpFile(void);
WIN32_API int CloseTmpFile(void);
// Packs the current store: drops the records marked deleted, keeps the order; rewinds the walk.
WIN32_API int grafik_data_order(void);
WIN32_API int IsDataInBaseClipboard(void);

// The walk.
WIN32_API void rewind_record(void);
// Advances to the next record that the filter (DC_WALK_*) yields and returns its type, 0 at the
// end. Records marked deleted are skipped. The second argument is 1 in every call.
WIN32_API int next_record(int filter, int advance);
// Copies the current record into the element buffer; 0 when there is no current record.
WIN32_API int record_data_read(int type);
// Appends the element buffer as a record of `type` with the write layer and the write graphic
// type (DrawingSettingsBlock::writeGraphicType); 1 = written, 0 = no room or a type it cannot write.
WIN32_API int record_write(int type);
WIN32_API char* get_record_adress(int which);  // DC_ADDRESS_END or DC_ADDRESS_CURRENT
// Makes the record at `address` current (the end address ends the walk); 0 for an address that is
// not a record of the current store.
WIN32_API int set_record_adress(char* address);
// Sets the delete mark (sign 0) of the record at `address`; 0 for a bad address.
WIN32_API int set_record_sign(int sign, char* address);
WIN32_API int get_record_type(void);
// Data bytes (behind the 13-byte header) of a record of that type as the element buffer holds it now
// (a group head: its fixed part and its attribute items).
WIN32_API int get_record_bytes(int type);
WIN32_API int get_record_layer(void);
WIN32_API int GetGrafikType(void);
WIN32_API void SetWriteGrafikType(int code);
// Marks the current record deleted (the caller then writes the changed copy again).
WIN32_API int DeleteNextRecord(void);
// Positions the walk on a record (as set_record_adress).
WIN32_API int SetIndentJel(char* record);
// Marks the current element deleted: a group head with everything up to its tail, else the record.
WIN32_API int DbEDelFromDraw(int filter);
// Non-zero when the user asked to break (a walk or redraw stops).
WIN32_API int CheckMouseState(void);
WIN32_API int SetDbElemHosszEllFlag(int on);
// Makes sure the free attribute record buffer exists; 1.
WIN32_API int JellRec_MemLefoglal(void);
// Reads the data of the attribute item `name` of the group head buffer; its length, 0 when missing.
WIN32_API int JellOlvAdat_Nev(const char* name, char* buffer, int size);
// Extents of the current store's records, joined with the box passed in when that box is
// well-formed (lowest <= highest); 1 when the store has records, else 0 (the box is left as given).
WIN32_API int RajzHatarKeres(DrawPoint* lowest, DrawPoint* highest, int reserved1, int reserved2);
// Finds a record under the current point (DrawingSettingsBlock::currentPoint): any type, or the
// given type; the record becomes current and is read into the element buffer. Its type, or 0.
WIN32_API int IdSearchExistItem(void);
WIN32_API int SearchExistItem(int type);
// 1 when the point lies inside the selection window: the rectangle of the running command's first
// input point and the current point.
WIN32_API int AskPoint(const DrawPoint* point);

// Layers (0..255). The write layer is also kept in the drawing-size block (+328).
WIN32_API void SetWriteLayer(int layer);
// As SetWriteLayer, and the record read last keeps its graphic type when written again.
WIN32_API void SetWriteLayer_KeepGType(int layer);
WIN32_API int GetWriteLayer(void);
// Marks every record of one layer of the current store deleted.
WIN32_API int grafik_layer_clear(int layer, int flag);
// Empties the current store; all_grafik_layers_clear empties the sheet and the paste store.
WIN32_API int grafik_layers_clear(void);
WIN32_API int all_grafik_layers_clear(void);
// Draws the current store's records into the view over what it shows.
WIN32_API void aktual_layer_redraw(int flag);

// Undo. CommandTypeChange opens one undo step for the current store (a copy of its records, kept
// in the store's undo buffer); CommandUndo (1) takes the last step back, (2) redoes it.
WIN32_API void CommandTypeChange(void);
WIN32_API void SetCommandTypeBefore(void);
WIN32_API void set_command_arrow(void);
WIN32_API void all_command_arrow_clear(void);
WIN32_API int CommandUndo(int which);
WIN32_API int Is_Undo_Command(int which);
// An undo buffer whose first int32 is 700.
WIN32_API void* CreateUndoBuffer(void);
WIN32_API void ReleaseUndoBuffer(void* buffer);

// Sheet files (Windows paths: folder + file). The file starts with the caller's signature text.
// LoadStrovanTervlap reads the records into the current store when the signature matches exactly
// and the file is whole, and copies the stored settings block into `settingsBlock` (at most
// `size` bytes); 0 = nothing read (missing file, other signature, damaged file, no room).
WIN32_API int LoadStrovanTervlap(int flag, const char* signature, const char* folder, const char* file,
                                 void* settingsBlock, int size, int show DC_DEFAULT(1));
// Writes the current store's records and, when given, a 15488-byte settings block (a small number
// such as 1 in its place stands for the host's current drawing-size block); atomic (temporary file
// in the same folder, flushed, renamed). 1 = written, 0 = failed.
WIN32_API int SaveStrovanTervlap(const char* signature, const char* folder, const char* file, void* settingsBlock);
// Fills a page drawing descriptor from the current drawing-size block.
WIN32_API int SetOriginalDrawingSTROVANDataPage(void* pageDescriptor);
WIN32_API int LoadingDictionaryFile(HWND window);
// The graphic part of a logical block (".Blk"): the paste store and the block frame.
WIN32_API int SaveBlokkData(const char* path);
WIN32_API int LoadBlokkData(const char* path);

WIN32_END_DECLS
