;ษออออออออออออออออออออออออออออออออออออออออออออออออออป
;บ      Kompiler of a small teaching language       บ
;บ       Target: 16-bit DOS, MASM/TASM syntax       บ
;บ      Assemble and link this file to run it       บ
;บ       Written by the compiler; do not edit       บ
;ศออออออออออออออออออออออออออออออออออออออออออออออออออผ
Title         Kompiler
;-------------------------------------------
StackSg       segment  para stack 'Stack'
                   dw  32767 dup(?)
StackSg       ends
;-------------------------------------------
DataSg        segment  para 'Data'
                    x  dw  00
                    y  db  0
                   _c  db  0
              @probel  db  13,10,'$'
           @WriteSymb  db  6 dup(' '),'$'
          @ASCIIToHex  db  6 dup(' ')
            @Factor10  dw  1
               @Smesh  dw  00
                  @VR  db  0
                  @Xi  dw  0
                  @Yi  dw  0
                  @di  dw  0
                  @cv  db  0
               @cvzal  db  0
                @cvvn  db  0
                  @Pr  dw  0
              @SmeshX  dw  0
              @SmeshY  dw  0
                @decY  dw  0
                 @Xi2  dw  0
                 @Yi2  dw  0
                  @dX  dw  0
                  @dY  dw  0
                  @S1  dw  0
                  @S2  dw  0
                   @e  dw  0
                @ince  dw  0
               @obmen  db  0
            @SchSteck  dw  0
DataSg        ends
;------------------------------------------
CodeSg        segment  para 'Code'
               assume  CS:CodeSg,DS:DataSg,SS:StackSg

WritePixel       proc  far
                  mov  AH,0Ch
                  mov  BH,0
                  int  10h
                  ret
WritePixel       endp

PushInFlood      proc  near
                  cmp  AL,200
                  jae  PushedInFlood
                  cmp  BP,@decY
                   ja  FullInFlood
                  mov  [BP],AX
                  mov  [BP+2],BX
                  mov  [BP+4],CX
                  add  BP,6
                  inc  @SchSteck
PushedInFlood:
                  ret
FullInFlood:
                 push  AX
                 push  BX
                 push  CX
                 push  DX
                 push  SI
                 push  BP
                  mov  SI,AX
                  cmp  @obmen,0
                  jne  ClearedInFlood
                  xor  AX,AX
                  mov  BP,AX
ClearInFlood:
                  mov  [BP],AX
                  add  BP,2
                  cmp  BP,8000
                   jb  ClearInFlood
ClearedInFlood:
                  mov  @obmen,2
                  mov  AX,SI
                  mov  AH,0
                  mov  SI,40
                  mul  SI
                  mov  SI,AX
                  mov  DX,CX
MarkInFlood:
                  mov  AX,BX
                  mov  CL,3
                  shr  AX,CL
                  add  AX,SI
                  mov  BP,AX
                  mov  CL,BL
                  and  CL,7
                  mov  AL,1
                  shl  AL,CL
                   or  [BP],AL
                  inc  BX
                  cmp  BX,DX
                   jl  MarkInFlood
                  pop  BP
                  pop  SI
                  pop  DX
                  pop  CX
                  pop  BX
                  pop  AX
                  ret
PushInFlood      endp

FillInFlood      proc  near
                  mov  BX,CX
                  inc  CX
                  mov  AL,DL
                  inc  AL
                  mov  AH,1
                 call  PushInFlood
                  mov  AL,DL
                  mov  AH,0FFh
                 call  PushInFlood
SpanInFlood:
                  cmp  @SchSteck,0
                  jne  TakeInFlood
                  ret
TakeInFlood:
                  sub  BP,6
                  dec  @SchSteck
                  mov  AX,[BP]
                  mov  @S2,AX
                  mov  SI,[BP+2]
                  mov  DI,[BP+4]
                  dec  DI
                  mov  DL,AL
                  mov  DH,0
                  mov  CX,SI
LeftInFlood:
                  cmp  CX,0
                   jl  LeftEndInFlood
                  mov  AH,0Dh
                  mov  BH,0
                  int  10h
                  cmp  AL,@cvvn
                  jne  LeftEndInFlood
                  mov  AL,@cvzal
                 call  WritePixel
                  dec  CX
                  jmp  LeftInFlood
LeftEndInFlood:
                  cmp  CX,SI
                  jge  SkipInFlood
                  inc  CX
                  mov  @Xi,CX
                  cmp  CX,SI
                   je  RightStartInFlood
                  mov  BX,CX
                  mov  CX,SI
                  mov  AX,@S2
                  neg  AH
                  add  AL,AH
                 call  PushInFlood
RightStartInFlood:
                  mov  CX,SI
                  inc  CX
RightInFlood:
                  cmp  CX,319
                   jg  RightEndInFlood
                  mov  AH,0Dh
                  mov  BH,0
                  int  10h
                  cmp  AL,@cvvn
                  jne  RightEndInFlood
                  mov  AL,@cvzal
                 call  WritePixel
                  inc  CX
                  jmp  RightInFlood
RightEndInFlood:
                  mov  BX,@Xi
                  mov  AX,@S2
                  add  AL,AH
                 call  PushInFlood
                  mov  BX,DI
                  inc  BX
                  cmp  CX,BX
                  jle  SkipInFlood
                  mov  AX,@S2
                  neg  AH
                  add  AL,AH
                 call  PushInFlood
SkipInFlood:
                  inc  CX
NextInFlood:
                  cmp  CX,DI
                  jle  TestInFlood
                  jmp  SpanInFlood
TestInFlood:
                  mov  AH,0Dh
                  mov  BH,0
                  int  10h
                  cmp  AL,@cvvn
                   je  FoundInFlood
                  inc  CX
                  jmp  NextInFlood
FoundInFlood:
                  mov  @Xi,CX
                  jmp  RightInFlood
FillInFlood      endp

Flood            proc  far
                  mov  @cvzal,AL
                 push  SI
                 push  DI
                 push  BP
                  cmp  CX,320
                  jae  NoFillInFlood
                  cmp  DX,200
                  jae  NoFillInFlood
                  mov  AH,0Dh
                  mov  BH,0
                  int  10h
                  cmp  AL,@cvzal
                  jne  SeedInFlood
NoFillInFlood:
                  jmp  EndFlood
SeedInFlood:
                  mov  @cvvn,AL
                  mov  @obmen,0
                  mov  AX,SP
                  sub  AX,1030
                  mov  @decY,AX
                  mov  BP,8000
                 call  FillInFlood
RescanInFlood:
                  cmp  @obmen,2
                  jne  EndFlood
                  mov  @obmen,1
                  mov  @dX,0
ScanInFlood:
                  mov  BP,@dX
                  mov  AL,[BP]
                  cmp  AL,0
                  jne  BitsInFlood
                  inc  @dX
                  cmp  @dX,8000
                   jb  ScanInFlood
                  jmp  RescanInFlood
BitsInFlood:
                  mov  CX,0
LowBitInFlood:
                 test  AL,1
                  jnz  BitInFlood
                  shr  AL,1
                  inc  CX
                  jmp  LowBitInFlood
BitInFlood:
                  mov  AL,1
                  shl  AL,CL
                  not  AL
                  and  [BP],AL
                  mov  AX,@dX
                  shl  AX,1
                  shl  AX,1
                  shl  AX,1
                  add  AX,CX
                  mov  DX,0
                  mov  BX,320
                  div  BX
                  mov  CX,DX
                  mov  DX,AX
                  mov  AH,0Dh
                  mov  BH,0
                  int  10h
                  cmp  AL,@cvvn
                  jne  ScanInFlood
                  mov  BP,8000
                 call  FillInFlood
                  jmp  ScanInFlood
EndFlood:
                  pop  BP
                  pop  DI
                  pop  SI
                  ret
Flood            endp

Begin            Proc  far
                 push  DS
                  sub  AX,AX
                 push  AX
                  mov  AX,DataSg
                  mov  DS,AX

                  mov  AH,0Fh
                  int  10h
                  mov  @VR,AL
                  mov  AH,0
                  mov  AL,13h
                  int  10h

                  mov  AX,x
                 push  AX
                  xor  AX,AX
                  mov  AL,y
                 push  AX
                  xor  AX,AX
                  mov  AL,_c
                  pop  DX
                  pop  CX
                 call  WritePixel
                  mov  AX,x
                 push  AX
                  xor  AX,AX
                  mov  AL,y
                 push  AX
                  mov  AX,7
                  pop  DX
                  pop  CX
                 call  Flood
EndPrg:           
                  mov  AX,4C00h
                  int  21h
                  ret
Begin            endp
CodeSg           ends
                  end Begin