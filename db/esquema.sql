/* Tables of the shop's business-management database that the scale load reads and writes.
   Run by isql-fb right after CREATE DATABASE ... DEFAULT CHARACTER SET UTF8, with SET NAMES UTF8.
   The product name is kept in Windows-1252 (the scales' own code page) with the Brazilian Portuguese
   collation WIN_PTBR, so that "order by" lists names as a dictionary does: AÇÚCAR before AZEITONA,
   PÃO before PICANHA, whatever the accents and letter case. */

CREATE TABLE emp_produto_localizacao (
  loc_id   INTEGER NOT NULL,
  loc_nome VARCHAR(30) NOT NULL,
  CONSTRAINT pk_emp_produto_localizacao PRIMARY KEY (loc_id)
);

CREATE TABLE emp_produto (
  prd_id                INTEGER NOT NULL,
  prd_nomecont          VARCHAR(40) CHARACTER SET WIN1252 NOT NULL COLLATE WIN_PTBR,
  prd_pcovenda_emb1     NUMERIC(15,4) DEFAULT 0 NOT NULL,
  prd_validade_balanca  INTEGER,
  prd_fkloc_id          INTEGER,
  prd_produtopesado_cxa CHAR(1) DEFAULT 'F' NOT NULL,
  CONSTRAINT pk_emp_produto PRIMARY KEY (prd_id),
  CONSTRAINT fk_emp_produto_localizacao FOREIGN KEY (prd_fkloc_id)
    REFERENCES emp_produto_localizacao (loc_id)
);

CREATE INDEX ix_emp_produto_pesado ON emp_produto (prd_produtopesado_cxa);

CREATE TABLE EMP_BALANCA_CONFIG (
  BALCONFIG_ID           INTEGER NOT NULL,
  BALCONFIG_DTCAD        DATE,
  BALCONFIG_CARGA_MODELO VARCHAR(20),
  BALCONFIG_BALANCA      VARCHAR(20),
  BALCONFIG_PORTA_SERIAL VARCHAR(5),
  BALCONFIG_BAUD_RATE    VARCHAR(8),
  BALCONFIG_DATA_BITS    CHAR(1),
  BALCONFIG_PARITY       VARCHAR(10),
  BALCONFIG_STOP_BITS    VARCHAR(5),
  BALCONFIG_HANDSHAKING  VARCHAR(10),
  BALCONFIG_MONITORAR    CHAR(1),
  CONSTRAINT pk_emp_balanca_config PRIMARY KEY (BALCONFIG_ID)
);

COMMIT;
